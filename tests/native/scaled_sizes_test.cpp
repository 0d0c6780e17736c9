#include "skin/pure/scaled_sizes.h"

#include <gtest/gtest.h>

#include <climits>

#include "tests/support/skin_files.h"

namespace {

using skin::ScaledSizes;

// The expected values are what Windows' MulDiv answers.
TEST(ScaledSizesTest, MulDivRoundsHalvesAwayFromZero) {
    struct Case {
        int value, numerator, denominator, expected;
    };
    const Case cases[] = {
        {1, 120, 96, 1},
        {2, 120, 96, 3},
        {1, 144, 96, 2},
        {3, 144, 96, 5},
        {5, 120, 96, 6},
        {7, 96, 96, 7},
        {0, 192, 96, 0},
        {12, 96, 192, 6},
        {-21, 144, 96, -32},
        {-21, 120, 96, -26},
        {-3, 1, 2, -2},
        {-12, 192, -96, 24},
        {1, 1, 3, 0},
        {2, 1, 3, 1},
        {3, 1, 0, 0},
        {INT_MAX, 96, 96, INT_MAX},
        {INT_MAX, 2, 1, INT_MAX},
        {INT_MIN, 2, 1, INT_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(skin::MulDivRounded(c.value, c.numerator, c.denominator), c.expected)
            << c.value << " * " << c.numerator << " / " << c.denominator;
    }
}

// At 96 DPI every skin draws exactly its own sizes and the engine's design constants.
TEST(ScaledSizesTest, AtTheDesignScaleEverySizeIsTheSkinsOwn) {
    for (const SkinFile& file : AllSkinFiles()) {
        const skin::Skin look = *Parse(file.bytes).skin;
        const int border = look.Metric(skin::MetricKey::ButtonBorderWidth);
        ScaledSizes design;
        design.line = 1;
        design.captionAccent = look.Metric(skin::MetricKey::CaptionAccentHeight);
        design.captionGap = 6;
        design.smallestGlyph = 5;
        design.buttonRadius = look.Metric(skin::MetricKey::ButtonRadius);
        design.buttonBorder = border;
        design.focusedButtonBorder = border + 1;
        design.buttonTextInsetX = border + 3;
        design.buttonTextInsetY = border + 1;
        EXPECT_EQ(skin::ScaleSizes(look, 96), design) << file.fileName;
    }
}

// Each size is scaled from its design value as a whole: a focused border is the design's border plus one,
// scaled, not the scaled border plus one pixel. Nothing the design draws vanishes at a small scale.
TEST(ScaledSizesTest, SizesScaleFromTheirDesignValues) {
    struct Case {
        int skinNumber, dpi;
        ScaledSizes expected;  // line, accent, gap, smallest glyph, radius, border, focused border, insets
    };
    const Case cases[] = {
        {2, 120, {1, 3, 8, 6, 6, 1, 3, 5, 3}},  // radius 5, border 1, accent 2
        {2, 144, {2, 3, 9, 8, 8, 2, 3, 6, 3}},  {2, 192, {2, 4, 12, 10, 10, 2, 4, 8, 4}},
        {19, 144, {2, 0, 9, 8, 3, 3, 5, 8, 5}},  // radius 2, border 2, no accent
        {19, 40, {1, 0, 3, 2, 1, 1, 1, 2, 1}},
    };
    for (const Case& c : cases) {
        const skin::Skin look = *Parse(SkinFileNumber(c.skinNumber).bytes).skin;
        const ScaledSizes sizes = skin::ScaleSizes(look, c.dpi);
        EXPECT_EQ(sizes, c.expected) << "skin " << c.skinNumber << " at " << c.dpi << " DPI";
    }
}

}  // namespace
