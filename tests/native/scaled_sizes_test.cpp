#include "skin/pure/scaled_sizes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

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

// At 96 DPI a skin draws its own sizes and the engine's design constants: a one-pixel line, a gap of 6, a
// smallest glyph of 5; a focused button's border one pixel thicker than the skin's, the caption 3 pixels
// inside the border across and 1 pixel down.
TEST(ScaledSizesTest, AtTheDesignScaleEverySizeIsTheDesignsOwn) {
    struct Case {
        int skinNumber;
        ScaledSizes expected;  // line, accent, gap, smallest glyph, radius, border, focused border, insets
    };
    const Case cases[] = {
        {2, {1, 2, 6, 5, 5, 1, 2, 4, 2}},   // radius 5, border 1, accent 2
        {14, {1, 3, 6, 5, 6, 1, 2, 4, 2}},  // radius 6, border 1, accent 3
        {15, {1, 0, 6, 5, 0, 1, 2, 4, 2}},  // square corners, border 1, no accent
        {19, {1, 0, 6, 5, 2, 2, 3, 5, 3}},  // radius 2, border 2, no accent
    };
    for (const Case& c : cases) {
        const skin::Skin look = *Parse(SkinFileNumber(c.skinNumber).bytes).skin;
        EXPECT_EQ(skin::ScaleSizes(look, 96), c.expected) << "skin " << c.skinNumber;
    }
}

// At any scale every size of every skin is its design size scaled as MulDiv rounds, and at least one pixel
// where the design has one.
TEST(ScaledSizesTest, EverySizeScalesWithTheDpiFromItsDesignSize) {
    const auto fields = [](const ScaledSizes& s) {
        return std::vector<int>{
            s.line,         s.captionAccent,       s.captionGap,       s.smallestGlyph,   s.buttonRadius,
            s.buttonBorder, s.focusedButtonBorder, s.buttonTextInsetX, s.buttonTextInsetY};
    };
    for (const SkinFile& file : AllSkinFiles()) {
        const skin::Skin look = *Parse(file.bytes).skin;
        const std::vector<int> design = fields(skin::ScaleSizes(look, 96));
        for (int dpi : {24, 72, 120, 144, 168, 192, 288}) {
            const std::vector<int> scaled = fields(skin::ScaleSizes(look, dpi));
            for (std::size_t i = 0; i < design.size(); ++i) {
                const int expected = design[i] == 0 ? 0 : std::max(skin::MulDivRounded(design[i], dpi, 96), 1);
                EXPECT_EQ(scaled[i], expected) << file.fileName << " size " << i << " at " << dpi << " DPI";
            }
        }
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
