/*
 * Tests where LayOutCaption puts the close, maximise and minimise buttons along a window's caption
 * for several kinds of frame, comparing the laid-out spans with a table.
 */
#include "skin/pure/caption_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using skin::CaptionButtonKind;
using skin::CaptionFrame;
using skin::CaptionSpan;

std::vector<CaptionSpan> Spans(const CaptionFrame& frame) {
    const skin::CaptionLayout layout = skin::LayOutCaption(frame);
    // Only the first count entries of buttons are laid out; later entries are ignored.
    return {layout.buttons.begin(), layout.buttons.begin() + layout.count};
}

// The expected spans are what the system's own hit test answered for such windows.
TEST(CaptionLayoutTest, ButtonsSitWhereTheHitTestFindsThem) {
    constexpr auto Close = CaptionButtonKind::Close, Max = CaptionButtonKind::Maximize,
                   Min = CaptionButtonKind::Minimize;
    struct Case {
        const char* name;
        CaptionFrame frame;
        std::vector<CaptionSpan> spans;
    };
    // In every expected row the buttons touch, each right edge being the left edge of the button
    // before it. A caption too narrow for all of them loses buttons from the left end. In the last
    // case the maximise span is clipped to 3..19, 16 pixels wide against the usual 18.
    const Case cases[] = {
        {"fixed frame with a minimise box",
         {522, 3, 19, 18, true, true, false, false, true},
         {{Close, 501, 519}, {Max, 483, 501}, {Min, 465, 483}}},
        {"close only", {300, 3, 19, 18, true, false, false, false, true}, {{Close, 279, 297}}},
        {"sizing frame, larger captions",
         {300, 6, 31, 26, true, true, true, false, true},
         {{Close, 264, 294}, {Max, 238, 264}, {Min, 212, 238}}},
        {"tool window: no boxes, the close button as wide as in other windows",
         {300, 3, 31, 26, true, true, true, true, false},
         {{Close, 267, 297}}},
        {"no system menu: no buttons at all", {300, 3, 19, 18, false, true, true, false, true}, {}},
        {"narrower than its buttons: cut at the system menu",
         {60, 3, 19, 18, true, true, true, false, true},
         {{Close, 39, 57}, {Max, 21, 39}}},
        {"narrower still, without an icon: cut at the frame",
         {40, 3, 19, 18, true, true, true, false, false},
         {{Close, 19, 37}, {Max, 3, 19}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Spans(c.frame), c.spans) << c.name;
}

}  // namespace
