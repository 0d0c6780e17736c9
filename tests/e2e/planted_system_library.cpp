// A library named like one of Windows' own (built as dwmapi.dll, uxtheme.dll and version.dll), planted beside
// the launcher, where a search by bare name would find it before the system's. The moment it is loaded it
// leaves "<its name>-ran.txt" beside itself.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    char path[MAX_PATH] = {};
    DWORD length = ::GetModuleFileNameA(instance, path, MAX_PATH - 16);
    while (length > 0 && path[length - 1] != '.') --length;  // "...\dwmapi.dll" -> "...\dwmapi"
    if (length == 0) return TRUE;
    ::lstrcpyA(path + length - 1, "-ran.txt");
    HANDLE marker = ::CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (marker != INVALID_HANDLE_VALUE) ::CloseHandle(marker);
    return TRUE;
}
