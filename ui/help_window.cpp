#include "ui/help_window.h"

#include <optional>

#include "core/win32/disabled_window.h"
#include "core/win32/unique_handle.h"
#include "resources/texts.h"
#include "ui/window_class.h"
#include "ui/window_kit.h"

namespace {

constexpr wchar_t kClassName[] = L"Vornex.HelpWindow";
constexpr SIZE kDesignSize{558, 403};

// 透明标签1, as designed at 96 DPI, in 微软雅黑.
const ControlDesign kLabel[] = {{100,
                                 L"STATIC",
                                 kUsageText,
                                 SS_LEFT | SS_NOPREFIX,
                                 WS_EX_TRANSPARENT,
                                 {8, 8, 528, 352},
                                 {kLabelFontFace, 20, FW_NORMAL}}};

class HelpWindow : public WindowClass<HelpWindow> {
public:
    HWND Build(HWND owner);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void DisableWhileOpen(HWND owner) { disabledOwner_.emplace(owner); }
    // The owner's state comes back before the help window is destroyed, so that the owner is activated.
    void RestoreOwner() { disabledOwner_.reset(); }

private:
    LRESULT OnLabelColor(HDC dc);
    void OnClose();

    DesignedControls controls_{kLabel};
    std::optional<DisabledWindow> disabledOwner_;
};

HWND HelpWindow::Build(HWND owner) {
    const UINT dpi = CreateCentred(0, kClassName, kHelpWindowCaption, kFixedFrameStyle, kDesignSize, owner);
    if (dpi == 0) return nullptr;
    controls_.Create(hwnd(), dpi);
    CloseOnEscape(hwnd());
    return hwnd();
}

// The label is transparent: the window background shows through its text.
LRESULT HelpWindow::OnLabelColor(HDC dc) {
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, RGB(0, 0, 0));
    return reinterpret_cast<LRESULT>(::GetStockObject(NULL_BRUSH));
}

void HelpWindow::OnClose() {
    RestoreOwner();
    ::DestroyWindow(hwnd());
}

LRESULT HelpWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CTLCOLORSTATIC:
            return OnLabelColor(reinterpret_cast<HDC>(wParam));
        case kDpiChangedMessage:
            controls_.Rescale(hwnd(), HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_CLOSE:
            OnClose();
            return 0;
        default:
            return DefaultHandling(message, wParam, lParam);
    }
}

// Runs until the help window is gone. A quit request ends the loop early and is posted again, so the main
// loop still gets it.
void RunModalLoop(HWND window) {
    MSG message;
    while (::IsWindow(window)) {
        BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            ::PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        if (got < 0) return;
        DispatchWindowMessage(message);
    }
}

}  // namespace

void ShowHelpWindowModal(HWND owner) {
    HelpWindow help;
    HWND window = LoadWindow([&] { return help.Build(owner); });
    if (window == nullptr) return;
    help.DisableWhileOpen(owner);
    ::ShowWindow(window, SW_SHOWNORMAL);
    ::UpdateWindow(window);
    RunModalLoop(window);
    help.RestoreOwner();
    if (::IsWindow(window)) ::DestroyWindow(window);
}
