/*
 * Paints the skinned caption bar and frame of a top-level window over the sizes the system already
 * laid out. PaintFrame measures the window, draws the caption bar into an off-screen Canvas
 * (background, accent band, icon, title, then buttons) and copies it to the target DC with the
 * client area clipped out. It then fills the side and bottom frame and the outline directly on
 * that DC. Minimised windows, windows with a menu bar and windows with no caption taller than the
 * side frame are left to the system.
 */
#include "skin/frame_painter.h"

#include <algorithm>

#include "skin/caption_buttons.h"
#include "skin/dpi.h"
#include "skin/pure/caption_glyph.h"
#include "skin/pure/derived_colors.h"
#include "skin/pure/scaled_sizes.h"

namespace {

using skin::ColorKey;
using skin::Rgb;

// Sizes in window coordinates, read from the window rather than computed from system metrics, so the
// drawing always matches what the system laid out; the skin's own sizes at the window's DPI.
struct FrameLayout {
    int width = 0, height = 0;
    RECT client{};
    int border = 0;  // thickness of the side frame
    int dpi = skin::kDesignDpi;
    skin::ScaledSizes sizes;
    int outline = 1;  // within the side frame
    int accent = 0;   // within the caption bar, below the outline
};

bool MeasureFrame(HWND hwnd, const skin::Skin& look, FrameLayout& layout) {
    if (IsIconic(hwnd) || GetMenu(hwnd)) return false;
    RECT windowRect, clientRect;
    POINT origin{0, 0};
    if (!GetWindowRect(hwnd, &windowRect) || !GetClientRect(hwnd, &clientRect) || !ClientToScreen(hwnd, &origin)) {
        return false;
    }
    layout.width = windowRect.right - windowRect.left;
    layout.height = windowRect.bottom - windowRect.top;
    layout.client = clientRect;
    // Shifting the client rectangle by the client origin's offset from the window's corner puts it
    // in window coordinates, so client.left is the side frame's width and client.top the caption's
    // bottom; for example, a window at x=100 with its client origin at x=108 gives client.left 8.
    OffsetRect(&layout.client, origin.x - windowRect.left, origin.y - windowRect.top);
    layout.border = layout.client.left;
    layout.dpi = DpiOf(hwnd);
    layout.sizes = skin::ScaleSizes(look, layout.dpi);
    layout.outline = std::min(layout.sizes.line, std::max(layout.border, 1));
    // The accent band stays below the outline with at least a pixel of caption left: with
    // client.top 31 and outline 1 it can be at most 29, and a caption too short for that gets 0.
    layout.accent = std::clamp(layout.sizes.captionAccent, 0,
                               std::max(static_cast<int>(layout.client.top) - layout.outline - 1, 0));
    return layout.client.top > layout.border;  // there is a caption bar to draw
}

// Tries the window's small icon, then its class's, then the big ones in the same order; when all
// are null, DrawCaption starts the title one gap in from the side frame.
HICON SmallIcon(HWND hwnd) {
    auto icon = reinterpret_cast<HICON>(SendMessageA(hwnd, WM_GETICON, ICON_SMALL2, 0));
    if (!icon) icon = reinterpret_cast<HICON>(GetClassLongPtrA(hwnd, GCLP_HICONSM));
    if (!icon) icon = reinterpret_cast<HICON>(SendMessageA(hwnd, WM_GETICON, ICON_BIG, 0));
    if (!icon) icon = reinterpret_cast<HICON>(GetClassLongPtrA(hwnd, GCLP_HICON));
    return icon;
}

// Help gets a '?' drawn as text in the caption font; close, maximise and minimise are painted into
// the canvas pixels; any other hit code draws nothing.
void DrawGlyph(const Canvas& canvas, LRESULT code, const RECT& box, Rgb color, HFONT font,
               const skin::ScaledSizes& sizes) {
    skin::CaptionButtonKind kind;
    switch (code) {
        case HTCLOSE:
            kind = skin::CaptionButtonKind::Close;
            break;
        case HTMAXBUTTON:
            kind = skin::CaptionButtonKind::Maximize;
            break;
        case HTMINBUTTON:
            kind = skin::CaptionButtonKind::Minimize;
            break;
        case HTHELP: {
            SelectScope selected(canvas.dc(), font);
            SetTextColor(canvas.dc(), ToColorRef(color));
            RECT area = box;
            DrawTextW(canvas.dc(), L"?", 1, &area, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
            return;
        }
        default:
            return;
    }
    GdiFlush();  // the face beneath is in the pixels before they are written
    skin::PaintCaptionGlyph(canvas.pixels(), canvas.width(), canvas.height(), kind,
                            skin::PlaceCaptionGlyph(box.left, box.top, box.right, box.bottom, sizes), color);
}

// Items run from the right, so item 0 is the rightmost; each box spans from the outline down to
// the top of the accent band.
void DrawCaptionButtons(HWND hwnd, const CaptionState& caption, const CaptionButtons& buttons,
                        const AttachedSkin& skin, const FrameLayout& layout, const Canvas& canvas, int bottom) {
    const Rgb text = skin.Color(caption.active ? ColorKey::CaptionActiveText : ColorKey::CaptionInactiveText);
    for (int i = 0; i < buttons.count; ++i) {
        const CaptionButton& button = buttons.items[i];
        // The rightmost button reaches the outline, as the eye expects of a flat caption.
        RECT box{button.left, layout.outline, i == 0 ? canvas.width() - layout.outline : button.right, bottom};
        // A button with no system command never shows hot or pressed and is drawn with the
        // disabled glyph colour.
        const bool enabled = CaptionButtonCommand(hwnd, button.hitCode) != 0;
        const bool pressed = enabled && caption.pressedPart == button.hitCode && caption.pressedInside;
        // Hot shows only while nothing is held, so passing over another button during a press
        // lights nothing.
        const bool hot =
            enabled && !pressed && caption.pressedPart == HTNOWHERE && caption.hotPart == button.hitCode;
        const bool close = button.hitCode == HTCLOSE;
        Rgb glyph = text;
        if (pressed || hot) {
            canvas.Fill(
                box, skin.Color(close ? (pressed ? ColorKey::ClosePressed : ColorKey::CloseHot)
                                      : (pressed ? ColorKey::CaptionButtonPressed : ColorKey::CaptionButtonHot)));
            if (close) glyph = skin.Color(ColorKey::CloseGlyph);
        } else if (!enabled) {
            glyph = skin::DisabledCaptionGlyph(skin.look(), caption.active);
        }
        if (i == 0) box.right = button.right;  // the glyph stays centred over the clickable part
        DrawGlyph(canvas, button.hitCode, box, glyph, skin.CaptionFont(layout.dpi), layout.sizes);
    }
}

void DrawCaption(HWND hwnd, const CaptionState& caption, const AttachedSkin& skin, const FrameLayout& layout,
                 const Canvas& canvas) {
    const CaptionButtons buttons = CaptionButtonsOf(hwnd);
    const bool active = caption.active;
    const int bottom = layout.client.top - layout.accent;
    // The whole bar is filled, then its lower band from bottom to the client's top is overwritten;
    // an inactive window shows the inactive frame colour there.
    canvas.Fill(RECT{0, 0, layout.width, layout.client.top},
                skin.Color(active ? ColorKey::CaptionActive : ColorKey::CaptionInactive));
    canvas.Fill(RECT{0, bottom, layout.width, layout.client.top},
                skin.Color(active ? ColorKey::CaptionAccent : ColorKey::FrameInactive));

    const int captionHeight = layout.client.top - layout.border;
    const int gap = layout.sizes.captionGap;
    int textLeft = layout.border + gap;
    if (const HICON icon = SmallIcon(hwnd)) {
        // The system small-icon size is scaled to the window's DPI. The icon is centred in the
        // caption height past the side frame and between outline and accent: border 8, client.top
        // 31, outline 1, bottom 29 and size 16 give x 11 and y 7.
        const int size = FromSystemDpi(GetSystemMetrics(SM_CXSMICON), layout.dpi);
        const int x = layout.border + std::max((captionHeight - size) / 2, 0);
        DrawIconEx(canvas.dc(), x, (layout.outline + bottom - size) / 2, icon, size, size, 0, nullptr, DI_NORMAL);
        textLeft = x + size + gap;
    }
    int textRight = layout.width - layout.border - gap;
    // The last item is the leftmost button, so the title ends one gap short of it.
    if (buttons.count > 0) textRight = buttons.items[buttons.count - 1].left - gap;

    wchar_t title[512];
    const int length = GetWindowTextW(hwnd, title, 512);
    RECT textBox{textLeft, layout.outline, textRight, bottom};
    SelectScope font(canvas.dc(), skin.CaptionFont(layout.dpi));
    SetBkMode(canvas.dc(), TRANSPARENT);
    SetTextColor(canvas.dc(),
                 ToColorRef(skin.Color(active ? ColorKey::CaptionActiveText : ColorKey::CaptionInactiveText)));
    DrawTextW(canvas.dc(), title, length, &textBox, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);

    DrawCaptionButtons(hwnd, caption, buttons, skin, layout, canvas, bottom);
}

// The outline, then the rest of the side and bottom frame in the client's colour, so that the client
// area seems to reach the outline.
void DrawBorders(HDC dc, const AttachedSkin& skin, const FrameLayout& layout, bool active) {
    const RECT& client = layout.client;
    const int top = client.top;
    const RECT parts[] = {{0, top, client.left, layout.height},
                          {client.right, top, layout.width, layout.height},
                          {client.left, client.bottom, client.right, layout.height}};
    SetDCBrushColor(dc, ToColorRef(skin.Color(ColorKey::WindowBackground)));
    const auto brush = static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
    for (const RECT& part : parts) FillRect(dc, &part, brush);
    SetDCBrushColor(dc, ToColorRef(skin.Color(active ? ColorKey::FrameActive : ColorKey::FrameInactive)));
    FillFrame(dc, RECT{0, 0, layout.width, layout.height}, layout.outline, brush);
}

}  // namespace

bool PaintFrame(HWND hwnd, const AttachedSkin& skin, const CaptionState& caption, HDC dc) {
    FrameLayout layout;
    if (!MeasureFrame(hwnd, skin.look(), layout)) return false;
    // When a DC is given, none is borrowed; otherwise the whole-window DC is released at the end
    // of the scope.
    BorrowedDc windowDc(dc ? nullptr : hwnd, BorrowedDc::WholeWindow);
    const HDC target = dc ? dc : windowDc.get();
    if (!target) return false;

    Canvas captionBar(target, layout.width, layout.client.top);
    if (!captionBar) return false;
    DrawCaption(hwnd, caption, skin, layout, captionBar);

    const SavedDcScope saved(target);
    // The clip keeps the caption copy and the frame fills off the client area, and the saved state
    // removes it again when the scope ends.
    ExcludeClipRect(target, layout.client.left, layout.client.top, layout.client.right, layout.client.bottom);
    captionBar.CopyTo(target, 0, 0);
    // Drawn after the copy, so the outline ring also covers the caption bar's edges.
    DrawBorders(target, skin, layout, caption.active);
    return true;
}
