#include "ui/main_window.h"

#include "core/win32/event_gate.h"
#include "resources/texts.h"
#include "ui/main_window_controls.h"
#include "ui/window_class.h"
#include "ui/window_kit.h"

namespace {

constexpr wchar_t kClassName[] = L"Vornex.MainWindow";
constexpr SIZE kSize{522, 359};

class MainWindow : public WindowClass<MainWindow> {
public:
    HWND Build();
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    MainWindowEvents events{};
    HWND pathField = nullptr;
    // The notification the edit box sends while the program sets its text is not passed on.
    bool settingPathText = false;

private:
    void OnCommand(int id, int code);
    void OnBackgroundPressed();
    LRESULT OnEditColor(HDC dc);
    void OnDestroy();

    UniqueFont launchButtonFont_;
    UniqueFont closeAllButtonFont_;
};

MainWindow mainWindow;

void Raise(void (*routine)()) {
    if (routine != nullptr && EventsDelivered()) routine();
}

void MainWindow::OnCommand(int id, int code) {
    if (id == kPathFieldId) {
        if (code == EN_CHANGE && !settingPathText) Raise(events.pathTextChanged);
        return;
    }
    if (code != BN_CLICKED) return;
    switch (id) {
        case kGetPathButtonId: Raise(events.getClientPathClicked); break;
        case kLaunchButtonId: Raise(events.launchInstanceClicked); break;
        case kCloseAllButtonId: Raise(events.closeAllClicked); break;
        case kHelpButtonId: Raise(events.helpClicked); break;
        default: break;
    }
}

// A press on the background, outside every control, moves the window like its caption.
void MainWindow::OnBackgroundPressed() {
    ::ReleaseCapture();
    ::SendMessageW(hwnd(), WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

LRESULT MainWindow::OnEditColor(HDC dc) {
    ::SetTextColor(dc, RGB(0, 0, 0));
    ::SetBkColor(dc, RGB(255, 255, 255));
    return reinterpret_cast<LRESULT>(::GetStockObject(WHITE_BRUSH));
}

void MainWindow::OnDestroy() {
    StopEventDelivery();
    pathField = nullptr;
    ::PostQuitMessage(0);
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND: OnCommand(LOWORD(wParam), HIWORD(wParam)); return 0;
        case WM_LBUTTONDOWN: OnBackgroundPressed(); return 0;
        case WM_CTLCOLOREDIT: return OnEditColor(reinterpret_cast<HDC>(wParam));
        case WM_DESTROY: OnDestroy(); return 0;
        default: return DefaultHandling(message, wParam, lParam);
    }
}

HWND MainWindow::Build() {
    if (CreateTopLevel(WS_EX_TOPMOST, kClassName, kMainWindowCaption, kFixedFrameStyle,
                       CenteredOrigin(kSize.cx, kSize.cy), kSize, nullptr) == nullptr) {
        return nullptr;
    }
    const HWND window = hwnd();
    auto guiFont = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    ::SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(guiFont), FALSE);
    launchButtonFont_ = MakeFont(kButtonFontFace, 21, FW_BOLD);
    closeAllButtonFont_ = MakeFont(kButtonFontFace, 20, FW_BOLD);

    constexpr DWORD kButton = BS_PUSHBUTTON | BS_CENTER | BS_VCENTER | BS_MULTILINE;
    pathField = AddControl(window, L"EDIT", "", WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE,
                           kPathFieldId, RECT{59, 8, 260, 35}, guiFont);
    // The field has no length limit of its own.
    ::SendMessageW(pathField, EM_SETLIMITTEXT, 0, 0);
    AddControl(window, L"BUTTON", kGetClientPathButtonText, kButton | WS_TABSTOP, 0, kGetPathButtonId,
               RECT{323, 8, 145, 40}, guiFont);
    AddControl(window, L"BUTTON", kLaunchInstanceButtonText, kButton, 0, kLaunchButtonId, RECT{323, 81, 145, 40},
               launchButtonFont_.get());
    AddControl(window, L"BUTTON", kCloseAllButtonText, kButton | WS_TABSTOP, 0, kCloseAllButtonId,
               RECT{323, 151, 145, 40}, closeAllButtonFont_.get());
    AddControl(window, L"BUTTON", kHelpButtonText, kButton | WS_TABSTOP, 0, kHelpButtonId, RECT{96, 72, 176, 48},
               guiFont);
    CloseOnEscape(window);
    return window;
}

}  // namespace

HWND LoadMainWindow(const MainWindowEvents& events) {
    mainWindow.events = events;
    HWND window = LoadWindow([] { return mainWindow.Build(); });
    if (window == nullptr) return nullptr;
    Raise(mainWindow.events.created);
    if (!::IsWindow(window)) return window;
    ::ShowWindow(window, SW_SHOWNORMAL);
    ::UpdateWindow(window);
    return window;
}

HWND MainWindowHandle() { return mainWindow.hwnd(); }

// The field holds UTF-16; the program's texts of it are in the system's ANSI code page.
Text PathFieldText() {
    if (mainWindow.pathField == nullptr) return Text();
    int length = ::GetWindowTextLengthW(mainWindow.pathField);
    if (length <= 0) return Text();
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    int copied = ::GetWindowTextW(mainWindow.pathField, text.data(), length + 1);
    text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
    return AnsiFromWide(text);
}

void SetPathFieldText(const Text& text) {
    if (mainWindow.pathField == nullptr) return;
    mainWindow.settingPathText = true;
    ::SetWindowTextW(mainWindow.pathField, WideFromAnsi(text).c_str());
    mainWindow.settingPathText = false;
    Raise(mainWindow.events.pathTextChanged);
}
