// A stand-in skin engine that records its call and draws nothing. It writes what it received to
// "attach-record.bin" beside itself (the length as text, a newline, the bytes, then the text and the three
// integers), and the fonts of the calling thread's windows to "fonts.txt": one line per control,
// "id face height weight italic underline strikeout charset quality pitch".
#include <windows.h>

#include <string>

namespace {

HMODULE self = nullptr;

std::string BesideSelf(const char* name) {
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(self, path, MAX_PATH);
    std::string own(path);
    return own.substr(0, own.rfind('\\') + 1) + name;
}

BOOL CALLBACK RecordFont(HWND window, LPARAM context) {
    auto* report = reinterpret_cast<std::string*>(context);
    auto font = reinterpret_cast<HFONT>(::SendMessageA(window, WM_GETFONT, 0, 0));
    LOGFONTA described{};
    if (font == nullptr || ::GetObjectA(font, sizeof described, &described) == 0) return TRUE;
    *report += std::to_string(::GetDlgCtrlID(window)) + " " + described.lfFaceName + " " +
               std::to_string(described.lfHeight) + " " + std::to_string(described.lfWeight) + " " +
               std::to_string(described.lfItalic) + " " + std::to_string(described.lfUnderline) + " " +
               std::to_string(described.lfStrikeOut) + " " + std::to_string(described.lfCharSet) + " " +
               std::to_string(described.lfQuality) + " " + std::to_string(described.lfPitchAndFamily) + "\n";
    return TRUE;
}

BOOL CALLBACK RecordThreadWindow(HWND window, LPARAM context) {
    ::EnumChildWindows(window, RecordFont, context);
    return TRUE;
}

void WriteFile(const std::string& path, const std::string& bytes, DWORD access, DWORD disposition) {
    HANDLE file = ::CreateFileA(path.c_str(), access, 0, nullptr, disposition, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::CloseHandle(file);
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) self = instance;
    return TRUE;
}

extern "C" __declspec(dllexport) int __stdcall SkinH_AttachRes(const unsigned char* skin, int length,
                                                               const char* text, int a, int b, int c) {
    std::string record = std::to_string(length) + "\n";
    if (skin != nullptr && length > 0)
        record.append(reinterpret_cast<const char*>(skin), static_cast<size_t>(length));
    record += "\n" + std::string(text == nullptr ? "<null>" : text) + "|" + std::to_string(a) + "|" +
              std::to_string(b) + "|" + std::to_string(c) + "|" + (skin == nullptr ? "null" : "data");
    record += "\n--\n";
    WriteFile(BesideSelf("attach-record.bin"), record, FILE_APPEND_DATA, OPEN_ALWAYS);

    std::string fonts;
    ::EnumThreadWindows(::GetCurrentThreadId(), RecordThreadWindow, reinterpret_cast<LPARAM>(&fonts));
    WriteFile(BesideSelf("fonts.txt"), fonts, GENERIC_WRITE, CREATE_ALWAYS);
    return 1;
}
