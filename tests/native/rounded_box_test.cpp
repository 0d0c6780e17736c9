#include "skin/pure/rounded_box.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using skin::PackPixel;
using skin::Rgb;

constexpr Rgb kOutside{255, 255, 255}, kBorder{0, 0, 200}, kFace{100, 200, 100};

struct Box {
    int width, height;
    std::vector<uint32_t> pixels;
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

Box Paint(int width, int height, int radius, int borderWidth) {
    Box box{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, 0xDEADBEEF)};
    skin::PaintRoundedBox(box.pixels, width, height, {radius, borderWidth, kOutside, kBorder, kFace});
    return box;
}

TEST(RoundedBoxTest, SquareBoxHasCrispBorderAndFace) {
    const Box box = Paint(20, 10, 0, 2);
    for (int x = 0; x < 20; ++x) {
        for (int y = 0; y < 10; ++y) {
            const bool inBorder = x < 2 || y < 2 || x >= 18 || y >= 8;
            EXPECT_EQ(box.At(x, y), PackPixel(inBorder ? kBorder : kFace)) << x << "," << y;
        }
    }
}

TEST(RoundedBoxTest, RoundedCornersShowTheOutsideAndBlendTheEdge) {
    const Box box = Paint(40, 24, 8, 1);
    EXPECT_EQ(box.At(0, 0), PackPixel(kOutside));
    EXPECT_EQ(box.At(39, 23), PackPixel(kOutside));
    EXPECT_EQ(box.At(20, 0), PackPixel(kBorder));   // middle of the top edge
    EXPECT_EQ(box.At(0, 12), PackPixel(kBorder));   // middle of the left edge
    EXPECT_EQ(box.At(20, 12), PackPixel(kFace));
    // Along the corner's diagonal the colour passes through mixed values rather than jumping.
    bool mixed = false;
    for (int i = 0; i < 8; ++i) {
        const uint32_t pixel = box.At(i, i);
        if (pixel != PackPixel(kOutside) && pixel != PackPixel(kBorder) && pixel != PackPixel(kFace)) mixed = true;
    }
    EXPECT_TRUE(mixed);
    for (int x = 0; x < 40; ++x) {
        for (int y = 0; y < 24; ++y) {
            ASSERT_EQ(box.At(x, y), box.At(39 - x, y)) << x << "," << y;
            ASSERT_EQ(box.At(x, y), box.At(x, 23 - y)) << x << "," << y;
        }
    }
}

TEST(RoundedBoxTest, OversizedRadiusAndBorderStayInsideTheBox) {
    const Box pill = Paint(30, 10, 12, 1);  // radius over half the height: a pill
    EXPECT_EQ(pill.At(0, 0), PackPixel(kOutside));
    EXPECT_EQ(pill.At(15, 5), PackPixel(kFace));
    const Box solid = Paint(6, 6, 0, 3);  // the border fills the box
    for (uint32_t pixel : solid.pixels) EXPECT_EQ(pixel, PackPixel(kBorder));
    const Box dot = Paint(1, 1, 0, 1);
    EXPECT_EQ(dot.At(0, 0), PackPixel(kBorder));
}

TEST(RoundedBoxTest, TooSmallABufferIsLeftAlone) {
    std::vector<uint32_t> pixels(10, 0xDEADBEEF);
    skin::PaintRoundedBox(pixels, 4, 4, {2, 1, kOutside, kBorder, kFace});
    for (uint32_t pixel : pixels) EXPECT_EQ(pixel, 0xDEADBEEFu);
}

}  // namespace
