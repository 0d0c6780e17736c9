// A library named like the skin engine, planted where a search by bare name would find it (a folder on PATH).
// The moment it is loaded it leaves "planted-engine-ran.txt" beside itself; it would also serve as an engine.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    char path[MAX_PATH] = {};
    DWORD length = ::GetModuleFileNameA(instance, path, MAX_PATH);
    while (length > 0 && path[length - 1] != '\\') --length;
    ::lstrcpyA(path + length, "planted-engine-ran.txt");
    HANDLE marker = ::CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (marker != INVALID_HANDLE_VALUE) ::CloseHandle(marker);
    return TRUE;
}

extern "C" __declspec(dllexport) int __stdcall SkinH_AttachRes(const unsigned char*, int, const char*, int, int,
                                                               int) {
    return 1;
}
