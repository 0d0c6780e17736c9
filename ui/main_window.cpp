/*
 * Runs the launcher's main window: a topmost, fixed-frame window built from the design table,
 * whose control notifications become calls to the routines of a MainWindowEvents table. The window
 * is also the PathField that those routines get, and it converts between the edit box's UTF-16 and
 * the program's ANSI Text. Every event goes through Raise, which calls a routine only when it is
 * set and EventsDelivered() holds; OnDestroy stops delivery. LoadMainWindow keeps a single static
 * instance.
 */
#include "ui/main_window.h"

#include <utility>

#include "core/win32/event_gate.h"
#include "resources/texts.h"
#include "ui/main_window_design.h"
#include "ui/window_class.h"
#include "ui/window_kit.h"

namespace {

// PathField is inherited privately, so routines reach only its Read and Show through Field().
class MainWindow : public WindowClass<MainWindow>, private PathField {
public:
    explicit MainWindow(const MainWindowEvents& events) : events_(events) {}

    HWND Load();
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    HWND Build();
    PathField& Field() { return *this; }
    Text Read() const override;
    void Show(const Text& text) override;

    void OnCommand(int id, int code);
    void OnBackgroundPressed();
    LRESULT OnEditColor(HDC dc);
    void OnDestroy();

    // A copy of the caller's table is made at construction.
    const MainWindowEvents events_;
    HWND pathField_ = nullptr;
    // The notification the edit box sends while the program sets its text is not passed on.
    bool settingPathText_ = false;
    DesignedControls controls_{kMainWindowControls};
};

// Events are raised only while delivery is open, and only to the routines the table has.
template <typename... Arguments, typename... Given>
void Raise(void (*routine)(Arguments...), Given&&... arguments) {
    if (routine != nullptr && EventsDelivered()) routine(std::forward<Given>(arguments)...);
}

void MainWindow::OnCommand(int id, int code) {
    if (id == kPathFieldId) {
        // Show sets the flag around its own write, so its EN_CHANGE is dropped here and Show
        // raises the event exactly once itself.
        if (code == EN_CHANGE && !settingPathText_) Raise(events_.pathTextChanged, Read());
        return;
    }
    // Notifications other than clicks, such as focus changes, are ignored.
    if (code != BN_CLICKED) return;
    switch (id) {
        case kGetPathButtonId:
            // This routine gets the field rather than its text, so it can store a found path
            // through Show.
            Raise(events_.getClientPathClicked, Field());
            break;
        case kLaunchButtonId:
            Raise(events_.launchInstanceClicked, Read());
            break;
        case kCloseAllButtonId:
            Raise(events_.closeAllClicked);
            break;
        case kHelpButtonId:
            // The window is passed so the help window can use it as its owner.
            Raise(events_.helpClicked, hwnd());
            break;
        default:
            break;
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
    // Delivery stops first, so no routine runs during destruction. The cleared handle makes Read
    // and Show return early afterwards.
    StopEventDelivery();
    pathField_ = nullptr;
    ::PostQuitMessage(0);
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            OnCommand(LOWORD(wParam), HIWORD(wParam));
            return 0;
        case WM_LBUTTONDOWN:
            OnBackgroundPressed();
            return 0;
        case WM_CTLCOLOREDIT:
            return OnEditColor(reinterpret_cast<HDC>(wParam));
        case kDpiChangedMessage:
            // HIWORD of wParam is the new DPI, and lParam points to the suggested window
            // rectangle.
            controls_.Rescale(hwnd(), HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_ENDSESSION:
            // A FALSE wParam means the session is not ending after all.
            if (wParam != FALSE) Raise(events_.sessionEnding);
            return 0;
        case WM_DESTROY:
            OnDestroy();
            return 0;
        default:
            return DefaultHandling(message, wParam, lParam);
    }
}

HWND MainWindow::Build() {
    // CreateCentred returns the DPI used, or 0 when creation failed.
    const UINT dpi = CreateCentred(WS_EX_TOPMOST, kMainWindowClassName, kMainWindowCaption, kFixedFrameStyle,
                                   kMainWindowDesignSize, nullptr);
    if (dpi == 0) return nullptr;
    const HWND window = hwnd();
    controls_.Create(window, dpi);
    pathField_ = ::GetDlgItem(window, kPathFieldId);
    // The field has no length limit of its own.
    ::SendMessageW(pathField_, EM_SETLIMITTEXT, 0, 0);
    CloseOnEscape(window);
    return window;
}

HWND MainWindow::Load() {
    HWND window = LoadWindow([this] { return Build(); });
    if (window == nullptr) return nullptr;
    Raise(events_.created, window, Field());
    // The created routine may have destroyed the window; it is then neither shown nor updated.
    if (!::IsWindow(window)) return window;
    ::ShowWindow(window, SW_SHOWNORMAL);
    ::UpdateWindow(window);
    return window;
}

// The field holds UTF-16; the program's texts of it are in the system's ANSI code page.
Text MainWindow::Read() const {
    if (pathField_ == nullptr) return Text();
    int length = ::GetWindowTextLengthW(pathField_);
    if (length <= 0) return Text();
    // One extra character holds the terminating zero that GetWindowTextW writes.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    int copied = ::GetWindowTextW(pathField_, text.data(), length + 1);
    // The text is trimmed to what was actually copied, which can be less than the length asked
    // for.
    text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
    return AnsiFromWide(text);
}

void MainWindow::Show(const Text& text) {
    if (pathField_ == nullptr) return;
    settingPathText_ = true;
    ::SetWindowTextW(pathField_, WideFromAnsi(text).c_str());
    settingPathText_ = false;
    // Raised after the flag is cleared, even when the text did not change.
    Raise(events_.pathTextChanged, Read());
}

}  // namespace

// The process has one main window, which lives until the process ends; its state is its own.
HWND LoadMainWindow(const MainWindowEvents& events) {
    // Constructed on the first call, so the events given then are the ones kept.
    static MainWindow window(events);
    return window.Load();
}
