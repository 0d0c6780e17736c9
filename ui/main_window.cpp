#include "ui/main_window.h"

#include "core/event_gate.h"
#include "resources/texts.h"
#include "ui/path_field.h"
#include "ui/window_kit.h"

namespace {

constexpr char kClassName[] = "Vornex.MainWindow";
constexpr int kWidth = 522;
constexpr int kHeight = 359;

enum ControlId : int {
    kPathFieldId = 100,       // 编辑框1
    kLaunchButtonId = 101,    // 按钮1
    kGetPathButtonId = 102,   // 按钮2
    kCloseAllButtonId = 103,  // 按钮3
    kHelpButtonId = 104,      // 按钮4
};

struct MainWindowState {
    MainWindowEvents events{};
    HWND window = nullptr;
    HWND pathField = nullptr;
    // The notification the edit box sends while the program sets its text is not passed on.
    bool settingPathText = false;
    UniqueFont launchButtonFont;
    UniqueFont closeAllButtonFont;
};

MainWindowState state;

void Raise(void (*routine)()) {
    if (routine != nullptr && EventsDelivered()) routine();
}

void OnCommand(int id, int code) {
    if (id == kPathFieldId) {
        if (code == EN_CHANGE && !state.settingPathText) Raise(state.events.pathTextChanged);
        return;
    }
    if (code != BN_CLICKED) return;
    switch (id) {
        case kGetPathButtonId: Raise(state.events.getClientPathClicked); break;
        case kLaunchButtonId: Raise(state.events.launchInstanceClicked); break;
        case kCloseAllButtonId: Raise(state.events.closeAllClicked); break;
        case kHelpButtonId: Raise(state.events.helpClicked); break;
        default: break;
    }
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            OnCommand(LOWORD(wParam), HIWORD(wParam));
            return 0;
        case WM_LBUTTONDOWN:
            // A press on the background, outside every control, moves the window like its caption.
            ::ReleaseCapture();
            ::SendMessageA(window, WM_NCLBUTTONDOWN, HTCAPTION, 0);
            return 0;
        case WM_CTLCOLOREDIT: {
            HDC dc = reinterpret_cast<HDC>(wParam);
            ::SetTextColor(dc, RGB(0, 0, 0));
            ::SetBkColor(dc, RGB(255, 255, 255));
            return reinterpret_cast<LRESULT>(::GetStockObject(WHITE_BRUSH));
        }
        case WM_DESTROY:
            StopEventDelivery();
            state.pathField = nullptr;
            state.window = nullptr;
            ::PostQuitMessage(0);
            return 0;
        default:
            return ::DefWindowProcA(window, message, wParam, lParam);
    }
}

bool RegisterMainWindowClass(HINSTANCE instance) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = MainWindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kClassName;
    return ::RegisterClassExA(&windowClass) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

HWND AddControl(HWND parent, const char* className, const char* text, DWORD style, DWORD exStyle, int id,
                RECT place, HFONT font) {
    HWND control = ::CreateWindowExA(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, place.left, place.top,
                                     place.right, place.bottom, parent,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                     reinterpret_cast<HINSTANCE>(::GetWindowLongPtrA(parent, GWLP_HINSTANCE)), nullptr);
    if (control != nullptr) ::SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

HWND BuildMainWindow() {
    HINSTANCE instance = ::GetModuleHandleA(nullptr);
    if (!RegisterMainWindowClass(instance)) return nullptr;
    POINT origin = CenteredOrigin(kWidth, kHeight);
    HWND window = ::CreateWindowExA(WS_EX_TOPMOST, kClassName, kMainWindowCaption, kFixedFrameStyle, origin.x,
                                    origin.y, kWidth, kHeight, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) return nullptr;
    state.window = window;

    auto guiFont = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    ::SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(guiFont), FALSE);
    state.launchButtonFont = MakeFont(kButtonFontFace, 21, FW_BOLD);
    state.closeAllButtonFont = MakeFont(kButtonFontFace, 20, FW_BOLD);

    constexpr DWORD kButton = BS_PUSHBUTTON | BS_CENTER | BS_VCENTER | BS_MULTILINE;
    state.pathField = AddControl(window, "EDIT", "", WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE,
                                 kPathFieldId, RECT{59, 8, 260, 35}, guiFont);
    // The field has no length limit of its own.
    ::SendMessageA(state.pathField, EM_SETLIMITTEXT, 0, 0);
    AddControl(window, "BUTTON", kGetClientPathButtonText, kButton | WS_TABSTOP, 0, kGetPathButtonId,
               RECT{323, 8, 145, 40}, guiFont);
    AddControl(window, "BUTTON", kLaunchInstanceButtonText, kButton, 0, kLaunchButtonId, RECT{323, 81, 145, 40},
               state.launchButtonFont.get());
    AddControl(window, "BUTTON", kCloseAllButtonText, kButton | WS_TABSTOP, 0, kCloseAllButtonId,
               RECT{323, 151, 145, 40}, state.closeAllButtonFont.get());
    AddControl(window, "BUTTON", kHelpButtonText, kButton | WS_TABSTOP, 0, kHelpButtonId, RECT{96, 72, 176, 48},
               guiFont);
    CloseOnEscape(window);
    return window;
}

}  // namespace

HWND LoadMainWindow(const MainWindowEvents& events) {
    state.events = events;
    HWND window = LoadWindow(BuildMainWindow);
    if (window == nullptr) return nullptr;
    Raise(state.events.created);
    if (!::IsWindow(window)) return window;
    ::ShowWindow(window, SW_SHOWNORMAL);
    ::UpdateWindow(window);
    return window;
}

HWND MainWindowHandle() { return state.window; }

Text PathFieldText() {
    if (state.pathField == nullptr) return Text();
    int length = ::GetWindowTextLengthA(state.pathField);
    if (length <= 0) return Text();
    Text text(static_cast<std::size_t>(length) + 1, '\0');
    int copied = ::GetWindowTextA(state.pathField, text.data(), length + 1);
    text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
    return text;
}

void SetPathFieldText(const Text& text) {
    if (state.pathField == nullptr) return;
    state.settingPathText = true;
    ::SetWindowTextA(state.pathField, text.c_str());
    state.settingPathText = false;
    Raise(state.events.pathTextChanged);
}
