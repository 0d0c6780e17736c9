#include "skin/frame_painter.h"

#include <algorithm>

#include "skin/caption_buttons.h"

namespace {

using skin::ColorKey;
using skin::MetricKey;
using skin::Rgb;

// Sizes in window coordinates, read from the window rather than computed from system metrics, so the
// drawing always matches what the system laid out.
struct FrameLayout {
    int width = 0, height = 0;
    RECT client{};
    int border = 0;  // thickness of the side frame
};

bool MeasureFrame(HWND hwnd, FrameLayout& layout) {
    if (IsIconic(hwnd) || GetMenu(hwnd)) return false;
    RECT windowRect, clientRect;
    POINT origin{0, 0};
    if (!GetWindowRect(hwnd, &windowRect) || !GetClientRect(hwnd, &clientRect) || !ClientToScreen(hwnd, &origin)) {
        return false;
    }
    layout.width = windowRect.right - windowRect.left;
    layout.height = windowRect.bottom - windowRect.top;
    layout.client = clientRect;
    OffsetRect(&layout.client, origin.x - windowRect.left, origin.y - windowRect.top);
    layout.border = layout.client.left;
    return layout.client.top > layout.border;  // there is a caption bar to draw
}

bool IsEnabled(HWND hwnd, LRESULT code) {
    const LONG_PTR style = GetWindowLongPtrA(hwnd, GWL_STYLE);
    switch (code) {
        case HTCLOSE: return !(GetClassLongPtrA(hwnd, GCL_STYLE) & CS_NOCLOSE);
        case HTMINBUTTON: return (style & WS_MINIMIZEBOX) != 0;
        case HTMAXBUTTON: return (style & WS_MAXIMIZEBOX) != 0;
        default: return true;
    }
}

HICON SmallIcon(HWND hwnd) {
    auto icon = reinterpret_cast<HICON>(SendMessageA(hwnd, WM_GETICON, ICON_SMALL2, 0));
    if (!icon) icon = reinterpret_cast<HICON>(GetClassLongPtrA(hwnd, GCLP_HICONSM));
    if (!icon) icon = reinterpret_cast<HICON>(SendMessageA(hwnd, WM_GETICON, ICON_BIG, 0));
    if (!icon) icon = reinterpret_cast<HICON>(GetClassLongPtrA(hwnd, GCLP_HICON));
    return icon;
}

void DrawLine(HDC dc, int x1, int y1, int x2, int y2) {
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
}

void DrawGlyph(HDC dc, LRESULT code, const RECT& box, Rgb color, HFONT font) {
    const int width = box.right - box.left, height = box.bottom - box.top;
    const int size = std::max(std::min(width, height) * 2 / 5 | 1, 5);
    const int x = box.left + (width - size) / 2, y = box.top + (height - size) / 2;
    SetDCPenColor(dc, ToColorRef(color));
    SelectScope pen(dc, GetStockObject(DC_PEN));
    switch (code) {
        case HTCLOSE:
            DrawLine(dc, x, y, x + size, y + size);
            DrawLine(dc, x + size - 1, y, x - 1, y + size);
            break;
        case HTMAXBUTTON: {
            SelectScope hollow(dc, GetStockObject(HOLLOW_BRUSH));
            Rectangle(dc, x, y, x + size, y + size);
            break;
        }
        case HTMINBUTTON: DrawLine(dc, x, y + size / 2, x + size, y + size / 2); break;
        case HTHELP: {
            SelectScope selected(dc, font);
            SetTextColor(dc, ToColorRef(color));
            RECT area = box;
            DrawTextW(dc, L"?", 1, &area, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
            break;
        }
    }
}

void DrawCaptionButtons(const SkinnedWindow& window, const CaptionButtons& buttons, const AttachedSkin& skin,
                        const Canvas& canvas, int bottom) {
    const Rgb background = skin.Color(window.active ? ColorKey::CaptionActive : ColorKey::CaptionInactive);
    const Rgb text = skin.Color(window.active ? ColorKey::CaptionActiveText : ColorKey::CaptionInactiveText);
    for (int i = 0; i < buttons.count; ++i) {
        const CaptionButton& button = buttons.items[i];
        // The rightmost button reaches the outline, as the eye expects of a flat caption.
        RECT box{button.left, 1, i == 0 ? canvas.width() - 1 : button.right, bottom};
        const bool enabled = IsEnabled(window.hwnd, button.hitCode);
        const bool pressed = enabled && window.pressedPart == button.hitCode && window.pressedInside;
        const bool hot = enabled && !pressed && window.pressedPart == HTNOWHERE && window.hotPart == button.hitCode;
        const bool close = button.hitCode == HTCLOSE;
        Rgb glyph = text;
        if (pressed || hot) {
            canvas.Fill(box, skin.Color(close ? (pressed ? ColorKey::ClosePressed : ColorKey::CloseHot)
                                              : (pressed ? ColorKey::CaptionButtonPressed : ColorKey::CaptionButtonHot)));
            if (close) glyph = skin.Color(ColorKey::CloseGlyph);
        } else if (!enabled) {
            glyph = Blend(text, background, 0.6f);
        }
        if (i == 0) box.right = button.right;  // the glyph stays centred over the clickable part
        DrawGlyph(canvas.dc(), button.hitCode, box, glyph, skin.CaptionFont());
    }
}

void DrawCaption(const SkinnedWindow& window, const AttachedSkin& skin, const FrameLayout& layout,
                 const Canvas& canvas) {
    const CaptionButtons buttons = CaptionButtonsOf(window.hwnd);
    const bool active = window.active;
    const int accent = skin.look().Metric(MetricKey::CaptionAccentHeight);
    const int bottom = layout.client.top - accent;
    canvas.Fill(RECT{0, 0, layout.width, layout.client.top},
                skin.Color(active ? ColorKey::CaptionActive : ColorKey::CaptionInactive));
    canvas.Fill(RECT{0, bottom, layout.width, layout.client.top},
                skin.Color(active ? ColorKey::CaptionAccent : ColorKey::FrameInactive));

    const int captionHeight = layout.client.top - layout.border;
    int textLeft = layout.border + 6;
    if (const HICON icon = SmallIcon(window.hwnd)) {
        const int size = GetSystemMetrics(SM_CXSMICON);
        const int x = layout.border + std::max((captionHeight - size) / 2, 0);
        DrawIconEx(canvas.dc(), x, (1 + bottom - size) / 2, icon, size, size, 0, nullptr, DI_NORMAL);
        textLeft = x + size + 6;
    }
    int textRight = layout.width - layout.border - 6;
    if (buttons.count > 0) textRight = buttons.items[buttons.count - 1].left - 6;

    wchar_t title[512];
    const int length = GetWindowTextW(window.hwnd, title, 512);
    RECT textBox{textLeft, 1, textRight, bottom};
    SelectScope font(canvas.dc(), skin.CaptionFont());
    SetBkMode(canvas.dc(), TRANSPARENT);
    SetTextColor(canvas.dc(), ToColorRef(skin.Color(active ? ColorKey::CaptionActiveText
                                                          : ColorKey::CaptionInactiveText)));
    DrawTextW(canvas.dc(), title, length, &textBox, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);

    DrawCaptionButtons(window, buttons, skin, canvas, bottom);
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
    const RECT outline{0, 0, layout.width, layout.height};
    FrameRect(dc, &outline, brush);
}

}  // namespace

bool PaintFrame(SkinnedWindow& window, HDC dc) {
    const AttachedSkin* skin = CurrentSkin();
    FrameLayout layout;
    if (!skin || !MeasureFrame(window.hwnd, layout)) return false;
    BorrowedDc windowDc(dc ? nullptr : window.hwnd, BorrowedDc::WholeWindow);
    const HDC target = dc ? dc : windowDc.get();
    if (!target) return false;

    Canvas caption(target, layout.width, layout.client.top);
    if (!caption) return false;
    DrawCaption(window, *skin, layout, caption);

    const int saved = SaveDC(target);
    ExcludeClipRect(target, layout.client.left, layout.client.top, layout.client.right, layout.client.bottom);
    caption.CopyTo(target, 0, 0);
    DrawBorders(target, *skin, layout, window.active);
    RestoreDC(target, saved);
    return true;
}
