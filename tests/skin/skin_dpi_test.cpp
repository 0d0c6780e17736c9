// The engine at the display scale of its Wine prefix (VORNEX_DPI, dots per inch; 96 when unset): run at 96,
// 120, 144 and 192 DPI, every size the engine draws is its 96-DPI design scaled to the window's DPI. Measured
// in what the windows draw of themselves (WM_PRINT), whatever lies over them on the screen.
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "skin/pure/caption_glyph.h"
#include "skin/pure/rounded_box.h"
#include "skin/pure/scaled_sizes.h"
#include "tests/skin/test_windows.h"
#include "tests/support/skin_files.h"

namespace {

using skin::ButtonState;
using skin::ColorKey;
using skin::Rgb;

// The window's DPI as the system gives it: per window where it keeps one (Windows 10 and later), else the
// screen's.
int WindowDpi(HWND window) {
    using DpiForWindowCall = UINT(WINAPI*)(HWND);
    const auto call = reinterpret_cast<DpiForWindowCall>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    const int dpi = call ? static_cast<int>(call(window)) : 0;
    return dpi > 0 ? dpi : ScreenDpi();
}

// The skin's text with the metric set to the value.
std::string WithMetric(const std::string& bytes, const std::string& key, int value) {
    std::string line = "\n";
    line.append(key).append(" = ");
    const size_t start = bytes.find(line);
    if (start == std::string::npos) return bytes;
    const size_t from = start + line.size();
    std::string changed = bytes.substr(0, from);
    changed.append(std::to_string(value)).append(bytes, bytes.find('\n', from));
    return changed;
}

struct Look {
    const char* name;
    std::string bytes;
    skin::Skin parsed() const { return *Parse(bytes).skin; }
};

std::vector<Look> Looks() {
    std::string largest = SkinFileNumber(2).bytes;
    largest = WithMetric(largest, "button.radius", 12);
    largest = WithMetric(largest, "button.border.width", 3);
    largest = WithMetric(largest, "caption.accent.height", 4);
    return {{"the launcher's skin: radius 5, border 1, accent 2", SkinFileNumber(2).bytes},
            {"skin 19: radius 2, border 2, no accent", SkinFileNumber(19).bytes},
            {"the largest sizes a skin may ask for", largest}};
}

// How many pixels of the colour follow each other from (x, y) on, in steps of (dx, dy).
int RunOf(const Picture& picture, int x, int y, int dx, int dy, Rgb color) {
    int length = 0;
    for (; x >= 0 && y >= 0 && x < picture.width && y < picture.height && picture.At(x, y) == color;
         x += dx, y += dy) {
        ++length;
    }
    return length;
}

std::string Describe(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

// A window's outer size and its client area in window coordinates.
struct Layout {
    int width = 0, height = 0;
    RECT client{};
};

Layout LayoutOf(HWND window) {
    RECT bounds, client;
    POINT origin{0, 0};
    GetWindowRect(window, &bounds);
    GetClientRect(window, &client);
    ClientToScreen(window, &origin);
    OffsetRect(&client, origin.x - bounds.left, origin.y - bounds.top);
    return {bounds.right - bounds.left, bounds.bottom - bounds.top, client};
}

// A caption button as the window's own hit test finds it along a row: its columns, right exclusive.
struct HitSpan {
    LRESULT code;
    int left, right;
};

std::vector<HitSpan> CaptionButtonsAlong(HWND window, int row) {
    RECT bounds;
    GetWindowRect(window, &bounds);
    std::vector<HitSpan> spans;
    for (int x = 0; x < bounds.right - bounds.left; ++x) {
        const LRESULT code = SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(bounds.left + x, bounds.top + row));
        if (code != HTCLOSE && code != HTMAXBUTTON && code != HTMINBUTTON && code != HTHELP) continue;
        if (!spans.empty() && spans.back().code == code && spans.back().right == x) {
            spans.back().right = x + 1;
        } else {
            spans.push_back({code, x, x + 1});
        }
    }
    return spans;
}

class SkinDpiTest : public ::testing::Test {
protected:
    // Real pixels, as the launcher, which declares itself aware of every monitor's DPI, sees them; also on
    // Windows, where an unaware program would be given a virtual 96 DPI.
    static void SetUpTestSuite() { MakeProcessDpiAware(); }

    void SetUp() override {
        ASSERT_TRUE(engine.loaded());
        ParkCursor();
        windows.CreateMain();
        dpi = WindowDpi(windows.main);
        if (const char* prefixDpi = std::getenv("VORNEX_DPI")) {
            ASSERT_EQ(dpi, std::atoi(prefixDpi)) << "the prefix's scale reaches the window";
        }
    }

    int Scaled(int designPixels) const { return skin::ScaleToDpi(designPixels, dpi); }

    // The frame's outline on all four sides and the caption's accent line, at the window's scale.
    void ExpectFrameAtScale(const skin::Skin& look) {
        const Layout layout = LayoutOf(windows.main);
        const Picture frame = PrintWindowParts(windows.main, PRF_NONCLIENT);
        const Rgb outlineColor = look.Color(ColorKey::FrameActive), caption = look.Color(ColorKey::CaptionActive);
        const Rgb accentColor = look.Color(ColorKey::CaptionAccent);
        ASSERT_NE(outlineColor, look.Color(ColorKey::WindowBackground));
        ASSERT_NE(outlineColor, caption);
        const int accent = Scaled(look.Metric(skin::MetricKey::CaptionAccentHeight));
        if (accent > 0) {
            ASSERT_NE(accentColor, caption);
        }

        const int outline = std::min(Scaled(1), static_cast<int>(layout.client.left));
        EXPECT_EQ(RunOf(frame, 0, layout.height / 2, 1, 0, outlineColor), outline) << "left";
        EXPECT_EQ(RunOf(frame, layout.width - 1, layout.height / 2, -1, 0, outlineColor), outline) << "right";
        EXPECT_EQ(RunOf(frame, layout.width / 2, layout.height - 1, 0, -1, outlineColor), outline) << "bottom";
        const int column = layout.width * 3 / 5;  // right of the title, left of the buttons
        EXPECT_EQ(RunOf(frame, column, 0, 0, 1, outlineColor), outline) << "top";
        if (accent > 0) {
            EXPECT_EQ(RunOf(frame, column, layout.client.top - 1, 0, -1, accentColor), accent) << "accent";
        }
        EXPECT_EQ(frame.At(column, layout.client.top - 1 - accent), caption) << "above the accent";
    }

    // Every caption button the window's hit test finds shows its hot face over exactly the columns the hit
    // test gives it (the rightmost reaching on to the outline), from the outline down to the accent; its
    // glyph sits in the middle with lines as thick as the scale.
    void ExpectCaptionButtonsAtScale(const skin::Skin& look) {
        const Layout layout = LayoutOf(windows.main);
        const skin::ScaledSizes sizes = skin::ScaleSizes(look, dpi);
        const int outline = std::min(sizes.line, static_cast<int>(layout.client.left));
        const int bottom = layout.client.top - sizes.captionAccent;
        const std::vector<HitSpan> spans = CaptionButtonsAlong(windows.main, (outline + bottom) / 2);
        ASSERT_EQ(spans.size(), 3u) << "minimise, maximise (greyed) and close";
        RECT bounds;
        GetWindowRect(windows.main, &bounds);
        const Picture normal = PrintWindowParts(windows.main, PRF_NONCLIENT);

        for (const HitSpan& span : spans) {
            SCOPED_TRACE(span.code);
            const bool rightmost = &span == &spans.back();
            const RECT box{span.left, outline, rightmost ? layout.width - outline : span.right, bottom};

            const RECT ink = InkBounds(normal, box, look.Color(ColorKey::CaptionActive));
            skin::GlyphSquare square = skin::PlaceCaptionGlyph(span.left, outline, span.right, bottom, sizes);
            const int stroke = Scaled(1);
            const Rgb inkColor = normal.At(ink.left, ink.bottom - 1);
            const int middle = (ink.top + ink.bottom) / 2;
            if (span.code == HTMINBUTTON) {
                square.top += square.size / 2 - (stroke - 1) / 2;
                EXPECT_EQ(ink.bottom - ink.top, stroke) << "the bar's height";
                EXPECT_EQ(RunOf(normal, ink.left, ink.top, 0, 1, inkColor), stroke);
            } else if (span.code == HTMAXBUTTON) {
                EXPECT_EQ(RunOf(normal, ink.left, middle, 1, 0, inkColor), stroke) << "the outline's thickness";
                EXPECT_EQ(RunOf(normal, (ink.left + ink.right) / 2, ink.top, 0, 1, inkColor), stroke);
            } else {
                EXPECT_EQ(RunOf(normal, (ink.left + ink.right) / 2 - stroke / 2, middle, 1, 0, inkColor),
                          stroke | 1)
                    << "where the diagonals cross";
                EXPECT_EQ(RunOf(normal, ink.left, ink.top, 1, 0, inkColor), stroke / 2 + 1) << "a corner's end";
            }
            EXPECT_EQ(ink.left, square.left);
            EXPECT_EQ(ink.top, square.top);
            EXPECT_EQ(ink.right, square.left + square.size) << Describe(ink);

            if (span.code == HTMAXBUTTON) continue;  // greyed: it never shows hot
            const POINT over{bounds.left + (span.left + span.right) / 2, bounds.top + (outline + bottom) / 2};
            SendMessageW(windows.main, WM_NCMOUSEMOVE, span.code, MAKELPARAM(over.x, over.y));
            const Picture hot = PrintWindowParts(windows.main, PRF_NONCLIENT);
            SendMessageW(windows.main, WM_NCMOUSELEAVE, 0, 0);
            const Rgb hotColor =
                look.Color(span.code == HTCLOSE ? ColorKey::CloseHot : ColorKey::CaptionButtonHot);
            EXPECT_NE(hot.At(span.left - 1, outline), hotColor) << "left of the button";
            EXPECT_EQ(RunOf(hot, span.left, outline, 1, 0, hotColor), box.right - box.left)
                << "the hot face's width";
            EXPECT_EQ(RunOf(hot, span.left, outline, 0, 1, hotColor), bottom - outline) << "the hot face's height";
        }
    }

    // Declared first, destroyed last: the windows go before the DLL, as in the launcher.
    SkinEngine engine;
    TestWindows windows;
    int dpi = 96;
};

TEST_F(SkinDpiTest, TheFrameAndTheCaptionButtonsAreDrawnAtTheWindowsScale) {
    for (const Look& look : Looks()) {
        SCOPED_TRACE(look.name);
        ASSERT_EQ(engine.Attach(look.bytes), 1);
        ExpectFrameAtScale(look.parsed());
        ExpectCaptionButtonsAtScale(look.parsed());
    }
}

// A button's border and corners are the pure painter's box at the scaled radius and border, in every state
// that changes them; the edit box's border line is one design pixel, scaled, within the edge the system gives.
TEST_F(SkinDpiTest, ButtonsAndTheEditBoxAreDrawnAtTheWindowsScale) {
    HWND button = windows.buttons[0];
    RECT client;
    GetClientRect(button, &client);
    for (const Look& look : Looks()) {
        SCOPED_TRACE(look.name);
        ASSERT_EQ(engine.Attach(look.bytes), 1);
        const skin::Skin parsed = look.parsed();
        const skin::ScaledSizes sizes = skin::ScaleSizes(parsed, dpi);
        EXPECT_EQ(sizes.buttonRadius, Scaled(parsed.Metric(skin::MetricKey::ButtonRadius)));

        for (const bool focused : {false, true}) {
            SCOPED_TRACE(focused ? "focused" : "normal");
            SetFocus(focused ? button : windows.main);
            const skin::ButtonColors colors = parsed.Button(focused ? ButtonState::Focused : ButtonState::Normal);
            const int border = focused ? sizes.focusedButtonBorder : sizes.buttonBorder;
            const Picture drawn = PrintWindowParts(button, PRF_CLIENT | PRF_ERASEBKGND);
            EXPECT_EQ(RunOf(drawn, client.right / 2, 0, 0, 1, colors.border), border) << "top";
            EXPECT_EQ(RunOf(drawn, 0, client.bottom / 2, 1, 0, colors.border), border) << "left";
            EXPECT_EQ(RunOf(drawn, client.right - 1, client.bottom / 2, -1, 0, colors.border), border) << "right";

            Picture box{client.right, client.bottom, std::vector<uint32_t>(client.right * client.bottom)};
            skin::PaintRoundedBox(box.pixels, box.width, box.height,
                                  {sizes.buttonRadius, border, parsed.Color(ColorKey::WindowBackground),
                                   colors.border, colors.face});
            const int corner = sizes.buttonRadius + border + 1;
            for (const POINT origin :
                 {POINT{0, 0}, POINT{client.right - corner, 0}, POINT{0, client.bottom - corner},
                  POINT{client.right - corner, client.bottom - corner}}) {
                for (int y = origin.y; y < origin.y + corner; ++y) {
                    for (int x = origin.x; x < origin.x + corner; ++x) {
                        ASSERT_EQ(drawn.At(x, y), box.At(x, y)) << "corner pixel " << x << "," << y;
                    }
                }
            }
        }

        const Layout edit = LayoutOf(windows.edit);
        const int edge = edit.client.left;
        const int line = std::min(Scaled(1), edge);
        for (const bool focused : {false, true}) {
            SCOPED_TRACE(focused ? "focused edit box" : "edit box");
            SetFocus(focused ? windows.edit : windows.main);
            const Picture drawn = PrintWindowParts(windows.edit, PRF_NONCLIENT);
            // Across the edge, along the middle row and the middle column.
            for (int x = 0; x < edge; ++x) {
                const Rgb expected = parsed.Color(focused    ? ColorKey::EditFocusBorder
                                                  : x < line ? ColorKey::EditBorder
                                                             : ColorKey::EditBackground);
                EXPECT_EQ(drawn.At(x, edit.height / 2), expected) << "column " << x;
                EXPECT_EQ(drawn.At(edit.width / 2, x), expected) << "row " << x;
            }
        }
    }
}

// Moved to a monitor of another scale, the window gets WM_DPICHANGED with the rectangle the system
// suggests. The window's own procedure handles it; then everything in it is drawn again, also when the
// rectangle is the one it had, and the frame follows the window's new layout.
TEST_F(SkinDpiTest, AMoveToAnotherScaleDrawsTheWholeWindowAgainInItsNewLayout) {
    const Look look = Looks()[0];
    ASSERT_EQ(engine.Attach(look.bytes), 1);
    std::vector<HWND> all{windows.main, windows.edit};
    all.insert(all.end(), windows.buttons.begin(), windows.buttons.end());
    PumpMessages(30);
    for (HWND window : all) ASSERT_FALSE(GetUpdateRect(window, nullptr, FALSE)) << "nothing left to paint";

    RECT bounds;
    GetWindowRect(windows.main, &bounds);
    SendMessageW(windows.main, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&bounds));
    EXPECT_EQ(TestWindows::counts.dpiChanges, 1);
    for (HWND window : all) EXPECT_TRUE(GetUpdateRect(window, nullptr, FALSE)) << "drawn again";

    RECT larger = bounds;
    larger.right += Scaled(40);
    larger.bottom += Scaled(20);
    SendMessageW(windows.main, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&larger));
    PumpMessages(30);
    RECT now;
    GetWindowRect(windows.main, &now);
    ASSERT_TRUE(EqualRect(&now, &larger)) << Describe(now);
    ExpectFrameAtScale(look.parsed());
    ExpectCaptionButtonsAtScale(look.parsed());
}

}  // namespace
