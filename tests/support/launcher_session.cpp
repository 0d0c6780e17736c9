/*
 * Copies a launcher into a session folder and drives it: build and source paths become Z: paths,
 * the launcher starts with its own LOCALAPPDATA, and tests act on it through SendInput. Mouse
 * actions that report success go through PressAndRelease, which counts a click as handled by
 * watching the mouse capture of the launcher's thread and then getting an answer to WM_NULL. The
 * input methods aim at main_, which only Start fills in and each new start clears, so Start comes
 * first.
 */
#include "tests/support/launcher_session.h"

#include <cstring>

#include "core/win32/unique_handle.h"
#include "core/win32/wide_text.h"
#include "tests/support/process_window.h"
#include "tests/support/screen_capture.h"

namespace {

// Each slash is swapped and the drive prefixed: "/b/x.exe" gives "Z:\b\x.exe".
std::string ToWindowsPath(std::string unixPath) {
    for (char& c : unixPath) {
        if (c == '/') c = '\\';
    }
    return "Z:" + unixPath;
}

void SendKey(WORD virtualKey, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    ::SendInput(1, &input, sizeof input);
}

INPUT MouseInput(DWORD flags, POINT screen) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Absolute input spans 0 to 65535 over the screen, scaled by the last pixel index: on a
    // 1024-pixel-wide screen, x 511 gives 511 * 65535 / 1023 = 32735, the product taken in 64
    // bits.
    input.mi.dx = static_cast<LONG>((screen.x * 65535LL) / (::GetSystemMetrics(SM_CXSCREEN) - 1));
    input.mi.dy = static_cast<LONG>((screen.y * 65535LL) / (::GetSystemMetrics(SM_CYSCREEN) - 1));
    // MOUSEEVENTF_MOVE is always added, so every input also puts the pointer on the point, and
    // flags 0 is a bare move.
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    return input;
}

void SendMouse(DWORD flags, POINT screen) {
    INPUT input = MouseInput(flags, screen);
    ::SendInput(1, &input, sizeof input);
}

POINT CentreOf(HWND control) {
    RECT place{};
    ::GetWindowRect(control, &place);
    return POINT{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
}

// This process's environment with LOCALAPPDATA set to the value, as CreateProcess takes it.
std::string EnvironmentWith(const std::string& localAppData) {
    std::string block;
    char* strings = ::GetEnvironmentStringsA();
    // Entries are NUL-terminated and the block ends at an empty one; 13 is the length of
    // "localappdata=", so an existing entry in any letter case is dropped and the launcher sees
    // the variable once.
    for (const char* entry = strings; entry != nullptr && *entry != '\0'; entry += std::strlen(entry) + 1) {
        if (LowerText(std::string_view(entry).substr(0, 13)) != "localappdata=")
            block.append(entry).push_back('\0');
    }
    if (strings != nullptr) ::FreeEnvironmentStringsA(strings);
    block.append("LOCALAPPDATA=" + localAppData).push_back('\0');
    // The extra NUL ends the block; no Unicode flag is passed to CreateProcess, so it is read as
    // ANSI.
    block.push_back('\0');
    return block;
}

// Called for each child of the box; each text goes on its own line, and TRUE keeps the enumeration
// going.
BOOL CALLBACK CollectText(HWND child, LPARAM context) {
    char text[4096] = {};
    ::SendMessageA(child, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    *reinterpret_cast<std::string*>(context) += std::string(text) + "\n";
    return TRUE;
}

}  // namespace

std::string RecordingLauncher() { return BuildPath("test-engines/recording/Vornex.exe"); }
std::string RecordingEngine() { return BuildPath("test-engines/recording/SkinH_EL.dll"); }

std::string BuildPath(const char* relative) { return ToWindowsPath(std::string(VORNEX_BUILD_DIR "/") + relative); }
std::string SourcePath(const char* relative) {
    return ToWindowsPath(std::string(VORNEX_SOURCE_DIR "/") + relative);
}

std::pair<DWORD, std::string> ReadTavrikRegistryValue() {
    // The first query only learns the size; the second fills the buffer and may report fewer
    // bytes, hence the resize.
    DWORD type = 0, size = 0;
    if (::RegQueryValueExA(HKEY_CLASSES_ROOT, kRegistryValueName, nullptr, &type, nullptr, &size) !=
        ERROR_SUCCESS) {
        return {0, ""};
    }
    std::string data(size, '\0');
    ::RegQueryValueExA(HKEY_CLASSES_ROOT, kRegistryValueName, nullptr, &type, reinterpret_cast<BYTE*>(data.data()),
                       &size);
    data.resize(size);
    return {type, data};
}

void DeleteTavrikRegistryValue() { ::RegDeleteValueA(HKEY_CLASSES_ROOT, kRegistryValueName); }

LauncherSession::LauncherSession(const std::string& skinLibrary, const std::string& launcher) {
    exePath = folder.Path("Vornex.exe");
    ::CopyFileA(launcher.c_str(), exePath.c_str(), FALSE);
    if (!skinLibrary.empty()) ::CopyFileA(skinLibrary.c_str(), folder.Path("SkinH_EL.dll").c_str(), FALSE);
}

LauncherSession::~LauncherSession() {
    if (process_ != nullptr) {
        // A launcher still running is ended with code 1 and given up to 5 s before its handle is
        // closed.
        if (Running()) {
            ::TerminateProcess(process_, 1);
            ::WaitForSingleObject(process_, 5000);
        }
        ::CloseHandle(process_);
    }
}

void LauncherSession::WriteSettings(const std::string& directory) const {
    ::WritePrivateProfileStringA(kSettingsSection, kSettingsKey, directory.c_str(), SettingsFile().c_str());
}

DWORD LauncherSession::StartAndWaitForExit(DWORD timeoutMs) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // Quoted so that a path with spaces still reads as one first argument.
    std::string command = "\"" + exePath + "\"";
    std::string environment = EnvironmentWith(localAppData);
    if (!::CreateProcessA(exePath.c_str(), command.data(), nullptr, nullptr, FALSE, 0, environment.data(),
                          folder.path.c_str(), &startup, &started)) {
        return static_cast<DWORD>(-3);
    }
    ::CloseHandle(started.hThread);
    if (process_ != nullptr) ::CloseHandle(process_);  // a session may start its launcher again
    process_ = started.hProcess;
    // The new process has its own windows, so the old main window no longer counts.
    main_ = nullptr;
    processId_ = started.dwProcessId;
    return WaitForExit(timeoutMs);
}

bool LauncherSession::Start() {
    // A 0 ms wait gives -2 while the launcher runs; any other value means it ended at once or
    // never started.
    if (StartAndWaitForExit(0) != static_cast<DWORD>(-2)) return false;
    if (!WaitUntil([&] { return (main_ = FindProcessWindow(processId_, "Vornex.MainWindow")) != nullptr; })) {
        return false;
    }
    ::WaitForInputIdle(process_, kHangLimitMs);
    return BringToFront();
}

bool LauncherSession::BringToFront() const {
    // Keys go to the window in front; a client started meanwhile took the activation.
    ::SetForegroundWindow(main_);
    return WaitUntil([&] { return ::GetForegroundWindow() == main_; });
}

std::string LauncherSession::Text(HWND window) const {
    char buffer[4096] = {};
    // WM_GETTEXT crosses the process boundary; GetWindowText would not ask another process's edit box.
    LRESULT length = ::SendMessageA(window, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer));
    return std::string(buffer, static_cast<std::size_t>(length));
}

HWND LauncherSession::MouseCapture() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!::GetGUIThreadInfo(::GetWindowThreadProcessId(main_, nullptr), &info)) return nullptr;
    return info.hwndCapture;
}

bool LauncherSession::PressAndRelease(POINT press, const std::vector<POINT>& path, POINT release) const {
    SendMouse(0, press);
    SendMouse(MOUSEEVENTF_LEFTDOWN, press);
    // A pressed button or edit box holds the mouse until the release, and so does the loop that moves the
    // window by its background.
    const bool pressTaken = WaitUntil([&] { return MouseCapture() != nullptr; });
    for (POINT point : path) SendMouse(0, point);
    SendMouse(MOUSEEVENTF_LEFTUP, release);
    if (!pressTaken || !WaitUntil([&] { return MouseCapture() == nullptr; })) return false;
    // The release is being handled; this message is answered when the thread next looks for messages.
    DWORD_PTR ignored = 0;
    return ::SendMessageTimeoutA(main_, WM_NULL, 0, 0, SMTO_NORMAL, kHangLimitMs, &ignored) != 0;
}

bool LauncherSession::Click(HWND control) const {
    const POINT centre = CentreOf(control);
    return PressAndRelease(centre, {}, centre);
}

void LauncherSession::SendClick(HWND control) const {
    const POINT centre = CentreOf(control);
    // The same move, press and release as Click, but nothing waits for a capture that a disabled
    // control never takes.
    for (DWORD flags : {DWORD{0}, DWORD{MOUSEEVENTF_LEFTDOWN}, DWORD{MOUSEEVENTF_LEFTUP}})
        SendMouse(flags, centre);
}

void LauncherSession::ClickInOneBatch(const std::vector<HWND>& controls) const {
    std::vector<INPUT> inputs;
    for (HWND control : controls) {
        for (DWORD flags : {DWORD{0}, DWORD{MOUSEEVENTF_LEFTDOWN}, DWORD{MOUSEEVENTF_LEFTUP}}) {
            // Three inputs per control, so two controls make a batch of six.
            inputs.push_back(MouseInput(flags, CentreOf(control)));
        }
    }
    // The launcher's thread is held while the input is queued, so that no click is handled before all wait.
    UniqueHandle thread(::OpenThread(THREAD_SUSPEND_RESUME, FALSE, ::GetWindowThreadProcessId(main_, nullptr)));
    if (thread) ::SuspendThread(thread.get());
    ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    if (thread) ::ResumeThread(thread.get());
}

bool LauncherSession::Drag(POINT from, POINT to) const {
    std::vector<POINT> path;
    for (int step = 1; step <= 5; ++step) {
        // Five steps by integer division: from (0, 0) to (100, 50) the path is (20, 10), (40, 20),
        // (60, 30), (80, 40), (100, 50).
        path.push_back(POINT{from.x + (to.x - from.x) * step / 5, from.y + (to.y - from.y) * step / 5});
    }
    return PressAndRelease(from, path, to);
}

bool LauncherSession::InputHandled() const {
    POINT background{20, 200};  // client coordinates clear of every control
    ::ClientToScreen(main_, &background);
    return PressAndRelease(background, {}, background);
}

void LauncherSession::Key(WORD virtualKey, std::vector<WORD> modifiers) const {
    // Modifiers go down in order and up in reverse: with {VK_CONTROL, VK_SHIFT} and 'A' it is
    // Ctrl, Shift, A down, A up, Shift up, Ctrl up.
    for (WORD modifier : modifiers) SendKey(modifier, false);
    SendKey(virtualKey, false);
    SendKey(virtualKey, true);
    for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it) SendKey(*it, true);
}

void LauncherSession::Type(const std::string& ascii) const {
    for (char c : ascii) {
        INPUT inputs[2]{};
        for (int i = 0; i < 2; ++i) {
            inputs[i].type = INPUT_KEYBOARD;
            // With KEYEVENTF_UNICODE, wScan carries the character itself; the unsigned char cast
            // keeps a byte above 127 from turning negative.
            inputs[i].ki.wScan = static_cast<WORD>(static_cast<unsigned char>(c));
            inputs[i].ki.dwFlags = KEYEVENTF_UNICODE | (i == 1 ? KEYEVENTF_KEYUP : 0);
        }
        ::SendInput(2, inputs, sizeof inputs[0]);
    }
}

void LauncherSession::Settle() const {
    ::Sleep(150);
    DWORD_PTR ignored = 0;
    if (main_ != nullptr) ::SendMessageTimeoutA(main_, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &ignored);
}

std::string LauncherSession::CloseErrorBox() const {
    HWND box = nullptr;
    // #32770 is the dialog class that message boxes use; the wait also ends when the launcher ends
    // without one, leaving box null.
    WaitUntil([&] { return (box = FindProcessWindow(processId_, "#32770")) != nullptr || !Running(); });
    if (box == nullptr) return "";
    std::string texts;
    ::EnumChildWindows(box, CollectText, reinterpret_cast<LPARAM>(&texts));
    ::PostMessageA(box, WM_COMMAND, IDOK, 0);
    return texts;
}

HWND LauncherSession::HelpWindow() const { return FindProcessWindow(processId_, "Vornex.HelpWindow"); }

bool LauncherSession::WaitFor(bool (*condition)(const LauncherSession&), DWORD timeoutMs) const {
    return WaitUntil([&] { return condition(*this); }, timeoutMs);
}

DWORD LauncherSession::WaitForExit(DWORD timeoutMs) {
    if (::WaitForSingleObject(process_, timeoutMs) != WAIT_OBJECT_0) return static_cast<DWORD>(-2);
    DWORD code = 0;
    ::GetExitCodeProcess(process_, &code);
    return code;
}

bool LauncherSession::Running() const { return ::WaitForSingleObject(process_, 0) == WAIT_TIMEOUT; }

std::wstring LauncherSession::WideSettingsFile() const {
    return WideFromAnsi(folder.path) + OwnText(kSettingsFileName);
}

bool LauncherSession::SaveShot(HWND window, const std::string& bmpName) const {
    // The pointer is parked near the bottom-left corner, off the window, so no control shows its
    // hover look.
    SendMouse(0, POINT{2, ::GetSystemMetrics(SM_CYSCREEN) - 3});
    const RECT area = OuterRect(window);
    // The launcher's skin colours the active caption so; the middle of its top row holds no text or button.
    const POINT caption{(area.left + area.right) / 2, area.top + 4};
    if (!WaitUntil([&] { return WindowPixel(window, caption) == RGB(0x21, 0x40, 0x5F); })) return false;
    // A button that the pointer left shows its normal look after the skin's next check of the pointer.
    std::string shown = ScreenArea(area);
    if (!WaitUntil([&] {
            ::Sleep(500);
            std::string now = ScreenArea(area);
            // std::exchange keeps this capture for the next round and compares the previous one,
            // so two alike captures 500 ms apart count as rest.
            return std::exchange(shown, now) == now;
        })) {
        return false;
    }
    const std::string shots = BuildPath("screenshots");
    ::CreateDirectoryA(shots.c_str(), nullptr);
    return SaveScreenArea(area, shots + "\\" + bmpName);
}
