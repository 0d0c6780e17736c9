// A stand-in for the chat client, for tests and demos. Like the client's runtime it allows one running copy
// per application id: it reads the id from "META-INF\AIR\application.xml" below its own directory, holds a
// named mutex for that id, and shows a small window until it is closed or terminated.
//
// Exit codes: 0 closed (or told to exit at once), 2 no descriptor or no id in it, 3 a copy with this id
// already runs, 4 no window could be made (no display). A file named "exit-at-once" beside the executable makes it
// exit with 0 right after reading the id; the launcher starts the client without arguments, so a marker file is
// the one way to ask.
#include <windows.h>

#include <string>

#include "core/win32/unique_handle.h"

namespace {

constexpr int kExitClosed = 0;
constexpr int kExitNoId = 2;
constexpr int kExitIdRunning = 3;
constexpr int kExitNoWindow = 4;
constexpr char kWindowClass[] = "TavrikStandin";

// Wide paths: the install directory may hold double-byte characters whose trail byte is a backslash.
std::wstring OwnDirectory() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return std::wstring();
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);  // GetModuleFileNameW truncates without an error
    }
    return path.substr(0, path.find_last_of(L'\\') + 1);
}

std::string ReadWholeFile(const std::wstring& name) {
    UniqueFile file(::CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return std::string();
    std::string bytes(::GetFileSize(file.get(), nullptr), '\0');
    DWORD read = 0;
    if (bytes.empty() || !::ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr)) {
        return std::string();
    }
    bytes.resize(read);
    return bytes;
}

// The bytes between the first "<id>" and the first "</id>" after it; empty when either is missing.
std::string DescriptorId(const std::string& descriptor) {
    std::size_t open = descriptor.find("<id>");
    if (open == std::string::npos) return std::string();
    std::size_t valueStart = open + 4;
    std::size_t close = descriptor.find("</id>", valueStart);
    if (close == std::string::npos) return std::string();
    return descriptor.substr(valueStart, close - valueStart);
}

bool FileExists(const std::wstring& name) { return ::GetFileAttributesW(name.c_str()) != INVALID_FILE_ATTRIBUTES; }

LRESULT CALLBACK StandinWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = ::BeginPaint(window, &paint);
            char caption[256];
            int length = ::GetWindowTextA(window, caption, sizeof caption);
            RECT client;
            ::GetClientRect(window, &client);
            ::DrawTextA(dc, caption, length, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            ::EndPaint(window, &paint);
            return 0;
        }
        case WM_DESTROY:
            ::PostQuitMessage(kExitClosed);
            return 0;
    }
    return ::DefWindowProcA(window, message, wParam, lParam);
}

int RunWindow(HINSTANCE instance, const std::string& id, int showCommand) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = StandinWindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = kWindowClass;
    if (!::RegisterClassA(&windowClass)) return kExitNoWindow;
    std::string caption = "Tavrik " + id;
    HWND window = ::CreateWindowExA(0, kWindowClass, caption.c_str(), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                    CW_USEDEFAULT, 260, 120, nullptr, nullptr, instance, nullptr);
    if (!window) return kExitNoWindow;
    ::ShowWindow(window, showCommand);
    MSG message;
    while (::GetMessageA(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    const std::wstring directory = OwnDirectory();
    const std::string id = DescriptorId(ReadWholeFile(directory + L"META-INF\\AIR\\application.xml"));
    if (id.empty()) return kExitNoId;
    if (FileExists(directory + L"exit-at-once")) return kExitClosed;

    // The mutex lives as long as the process; an id that cannot name one (it holds a backslash) is no id.
    std::string mutexName = "Local\\TavrikStandin." + id;
    UniqueHandle idMutex(::CreateMutexA(nullptr, FALSE, mutexName.c_str()));
    if (!idMutex) return kExitNoId;
    if (::GetLastError() == ERROR_ALREADY_EXISTS) return kExitIdRunning;
    return RunWindow(instance, id, showCommand);
}
