// The buttons' pictures are kept (button_pictures.h): a state a button was in before is shown by copying.
#include "skin/push_button.h"

#include <algorithm>
#include <optional>

#include "skin/dpi.h"
#include "skin/pure/rounded_box.h"
#include "skin/pure/scaled_sizes.h"
#include "skin/skinned_window.h"

namespace {

using skin::ButtonState;
using skin::ColorKey;

struct PushButtonState {
    bool mouseOver = false;
    bool focused = false;  // kept from WM_SETFOCUS and WM_KILLFOCUS: asking the system costs a trip to it
    // Set while the button is kept from drawing itself, during the system's handling of a message that
    // changes its state; the engine then shows the outcome once.
    bool drawingHeld = false;
    // What the screen shows of the button; none when that is unknown and the next paint must not be left out.
    std::optional<ButtonLook> shown;
};

PushButtonState& StateOf(SkinnedWindow& window) { return KindState<PushButtonState>(window); }

UINT TextFormat(LONG_PTR style, bool hidePrefix) {
    UINT format = DT_CENTER;
    switch (style & BS_CENTER) {
        case BS_LEFT:
            format = DT_LEFT;
            break;
        case BS_RIGHT:
            format = DT_RIGHT;
            break;
    }
    if (!(style & BS_MULTILINE)) {
        format |= DT_SINGLELINE;
        switch (style & BS_VCENTER) {
            case BS_TOP:
                format |= DT_TOP;
                break;
            case BS_BOTTOM:
                format |= DT_BOTTOM;
                break;
            default:
                format |= DT_VCENTER;
        }
    } else {
        format |= DT_WORDBREAK;
    }
    if (hidePrefix) format |= DT_HIDEPREFIX;
    return format;
}

// DrawText centres only single lines vertically; wrapped text is measured and placed by hand. A text
// taller than the box is placed the same way and runs over it evenly; the border painted over it
// afterwards keeps it inside the face.
void DrawButtonText(HDC dc, const ButtonPictureKey& key, RECT box) {
    const LONG_PTR style = key.alignment;
    const UINT format = TextFormat(style, key.hidePrefix);
    const wchar_t* text = key.text.data();
    const int length = key.textLength;
    if (style & BS_MULTILINE) {
        RECT measured = box;
        DrawTextW(dc, text, length, &measured, format | DT_CALCRECT);
        const int height = measured.bottom - measured.top;
        const int spare = (box.bottom - box.top) - height;
        if ((style & BS_VCENTER) == BS_BOTTOM) {
            box.top += spare;
        } else if ((style & BS_VCENTER) != BS_TOP) {
            box.top += spare / 2;
        }
        box.bottom = std::max(box.bottom, box.top + height);
    }
    DrawTextW(dc, text, length, &box, format);
}

ButtonLook LookOf(SkinnedWindow& window) {
    const HWND hwnd = window.hwnd;
    const PushButtonState& state = StateOf(window);
    const bool enabled = IsWindowEnabled(hwnd);
    const bool pressed = (SendMessageA(hwnd, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
    ButtonLook look;
    look.focused = enabled && state.focused;
    look.isDefault = (GetWindowLongPtrA(hwnd, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    look.state = !enabled          ? ButtonState::Disabled
                 : pressed         ? ButtonState::Pressed
                 : state.mouseOver ? ButtonState::Hot
                 : look.focused    ? ButtonState::Focused
                                   : ButtonState::Normal;
    return look;
}

ButtonPictureKey PictureKeyOf(HWND hwnd, const ButtonLook& look, HFONT font) {
    ButtonPictureKey key;
    key.look = look;
    RECT client;
    GetClientRect(hwnd, &client);
    key.width = client.right;
    key.height = client.bottom;
    key.dpi = DpiOf(hwnd);
    key.alignment = GetWindowLongPtrA(hwnd, GWL_STYLE) & (BS_CENTER | BS_VCENTER | BS_MULTILINE);
    key.hidePrefix = (SendMessageA(hwnd, WM_QUERYUISTATE, 0, 0) & UISF_HIDEACCEL) != 0;
    GetObjectW(font, sizeof(key.font), &key.font);
    key.textLength = GetWindowTextW(hwnd, key.text.data(), static_cast<int>(key.text.size()));
    return key;
}

void DrawPicture(const Canvas& canvas, const ButtonPictureKey& key, HFONT font) {
    const AttachedSkin& skin = *CurrentSkin();
    const ButtonLook& look = key.look;
    const bool enabled = look.state != ButtonState::Disabled;
    const skin::ButtonColors colors = skin.look().Button(look.state);
    // Focus and the default button show in the border, whatever the face says.
    const skin::ButtonColors focusColors = skin.look().Button(ButtonState::Focused);
    const skin::ScaledSizes sizes = skin::ScaleSizes(skin.look(), key.dpi);

    skin::BoxStyle box;
    box.radius = sizes.buttonRadius;
    box.borderWidth = look.focused ? sizes.focusedButtonBorder : sizes.buttonBorder;
    box.outside = skin.Color(ColorKey::WindowBackground);
    box.border = (enabled && (look.focused || look.isDefault)) ? focusColors.border : colors.border;
    box.face = colors.face;
    GdiFlush();
    skin::PaintRoundedBox(canvas.pixels(), canvas.width(), canvas.height(), box);

    SelectScope selectedFont(canvas.dc(), font);
    SetBkMode(canvas.dc(), TRANSPARENT);
    SetTextColor(canvas.dc(), ToColorRef(colors.text));
    const int insetX = sizes.buttonTextInsetX, insetY = sizes.buttonTextInsetY;
    DrawButtonText(canvas.dc(), key, RECT{insetX, insetY, key.width - insetX, key.height - insetY});
    GdiFlush();
    skin::PaintRoundedBox(canvas.pixels(), canvas.width(), canvas.height(), box, skin::BoxPart::Edge);
}

void PaintButton(HWND hwnd, const ButtonLook& look, HDC target) {
    auto font = reinterpret_cast<HFONT>(SendMessageA(hwnd, WM_GETFONT, 0, 0));
    if (!font) font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    const ButtonPictureKey key = PictureKeyOf(hwnd, look, font);
    ButtonPictures& pictures = CurrentSkin()->Pictures();
    const Canvas* picture = pictures.Find(key);
    if (!picture && (picture = pictures.Make(key, target))) DrawPicture(*picture, key, font);
    if (picture) picture->CopyTo(target, 0, 0);
}

// Paints the button on the screen, and notes what the screen then shows.
void PaintNow(SkinnedWindow& window, const ButtonLook& look) {
    BorrowedDc dc(window.hwnd, BorrowedDc::Client);
    if (!dc.get()) return;
    PaintButton(window.hwnd, look, dc.get());
    StateOf(window).shown = look;
}

// Paints the button when the screen shows it in another look, or in one not known.
void ShowState(SkinnedWindow& window) {
    // A hidden button is painted whole when it shows again.
    if (!IsWindowVisible(window.hwnd)) {
        StateOf(window).shown.reset();
        return;
    }
    const ButtonLook look = LookOf(window);
    if (StateOf(window).shown != look) PaintNow(window, look);
}

// The system's button draws itself straight onto the screen while it handles a message that changes its
// state, once for each step (the focus, the press, the capture): its drawing is switched off meanwhile
// (WM_SETREDRAW, which keeps it from any drawing, as hiding would), and the engine shows the outcome once. Only
// a button that shows, and whose notifications go to a window of the engine, which lets the button draw again
// before handling them: a window elsewhere could run a long handler, a modal loop even, with the button away.
bool HoldDrawing(SkinnedWindow& window) {
    const HWND hwnd = window.hwnd;
    PushButtonState& state = StateOf(window);
    if (state.drawingHeld || !IsWindowVisible(hwnd) || !FindSkinned(GetParent(hwnd))) return false;
    DefWindowProcW(hwnd, WM_SETREDRAW, FALSE, 0);
    state.drawingHeld = true;
    // Switching drawing off drops what was waiting to be painted: the button is painted whole afterwards.
    state.shown.reset();
    return true;
}

// The button draws again and shows the state it is in now.
void ShowHeldButton(SkinnedWindow& window) {
    LetButtonDraw(window);
    if (IsSkinned(window)) ShowState(window);
}

// The message is handled with the button's drawing held, when this is the outermost message to hold it; the
// outcome is shown afterwards unless a message further down the stack still holds it.
LRESULT HandleWithDrawingHeld(SkinnedWindow& window, UINT message, WPARAM wParam, LPARAM lParam) {
    const bool held = HoldDrawing(window);
    const LRESULT result = CallNext(window, message, wParam, lParam);
    if (held || !StateOf(window).drawingHeld) ShowHeldButton(window);
    return result;
}

}  // namespace

void StartPushButton(SkinnedWindow& window) {
    BuildKindState<PushButtonState>(window).focused = GetFocus() == window.hwnd;
}

// The buttons kept from drawing are those whose handling of a message is under way, further down the stack.
void ShowHeldButtons() {
    for (SkinnedWindow& window : AllRecords()) {
        if (window.inUse && window.kind == WindowKind::PushButton && StateOf(window).drawingHeld) {
            ShowHeldButton(window);
        }
    }
}

void LetButtonDraw(SkinnedWindow& window) {
    PushButtonState& state = StateOf(window);
    if (!state.drawingHeld) return;
    state.drawingHeld = false;
    DefWindowProcW(window.hwnd, WM_SETREDRAW, TRUE, 0);
}

LRESULT PushButtonMessage(SkinnedWindow& window, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND hwnd = window.hwnd;
    PushButtonState& state = StateOf(window);
    switch (message) {
        case WM_PAINT: {
            const ButtonLook look = LookOf(window);
            PaintScope paint(hwnd);
            PaintButton(hwnd, look, paint.dc());
            state.shown = look;
            return 0;
        }
        case WM_PRINTCLIENT:
            PaintButton(hwnd, LookOf(window), reinterpret_cast<HDC>(wParam));
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_MOUSEMOVE: {
            const LRESULT result = CallNext(window, message, wParam, lParam);
            if (!state.mouseOver && IsSkinned(window)) {
                state.mouseOver = true;
                TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, hwnd, 0};
                TrackMouseEvent(&track);
                if (!state.drawingHeld) ShowState(window);
            }
            return result;
        }
        case WM_MOUSELEAVE: {
            state.mouseOver = false;
            const LRESULT result = CallNext(window, message, wParam, lParam);
            if (IsSkinned(window) && !state.drawingHeld) ShowState(window);
            return result;
        }
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            state.focused = message == WM_SETFOCUS;
            return HandleWithDrawingHeld(window, message, wParam, lParam);
        // What the button shows changes beyond its state.
        case WM_SETTEXT:
        case WM_SETFONT:
        case WM_UPDATEUISTATE:
        case WM_SYSCOLORCHANGE:
        case BM_SETSTYLE:
            state.shown.reset();
            return HandleWithDrawingHeld(window, message, wParam, lParam);
        // Only the space bar presses and lets go of a button; other keys leave it as it is.
        case WM_KEYDOWN:
        case WM_KEYUP:
            if (wParam != VK_SPACE) break;
            return HandleWithDrawingHeld(window, message, wParam, lParam);
        case WM_ENABLE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_LBUTTONUP:
        case WM_CAPTURECHANGED:
        case BM_SETSTATE:
        case BM_CLICK:
            return HandleWithDrawingHeld(window, message, wParam, lParam);
    }
    return CallNext(window, message, wParam, lParam);
}
