#include "skin/pure/rounded_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "tests/support/skin_files.h"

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
    EXPECT_EQ(box.At(20, 0), PackPixel(kBorder));  // middle of the top edge
    EXPECT_EQ(box.At(0, 12), PackPixel(kBorder));  // middle of the left edge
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

// A per-pixel painter written from the geometry rather than from the painter's half extents: the box and the
// face inside its border as rectangles in pixel coordinates, each with its corner radius, and every pixel mixed
// by how much of it each covers, in 65536ths of a pixel, the halves rounded up. The painter must give the same
// bytes, or the skins would change their look.
namespace reference {

constexpr double kWhole = 65536;

struct RoundedRect {
    double left, top, right, bottom, radius;
};

// How far the point lies outside the rect (negative inside), its corners rounded.
double DistanceOutside(const RoundedRect& rect, double x, double y) {
    const double dx = std::max(rect.left + rect.radius - x, x - (rect.right - rect.radius));
    const double dy = std::max(rect.top + rect.radius - y, y - (rect.bottom - rect.radius));
    return std::hypot(std::max(dx, 0.0), std::max(dy, 0.0)) + std::min(std::max(dx, dy), 0.0) - rect.radius;
}

// The share of a pixel centred at the point that the rect covers, from the distance of its centre.
long Covered(const RoundedRect& rect, double x, double y) {
    return std::lround(kWhole * std::clamp(0.5 - DistanceOutside(rect, x, y), 0.0, 1.0));
}

uint8_t Mix(uint8_t outside, uint8_t border, uint8_t face, long outerShare, long innerShare) {
    const long whole = static_cast<long>(kWhole);
    const long value = outside * (whole - outerShare) + border * (outerShare - innerShare) + face * innerShare;
    return static_cast<uint8_t>((value + whole / 2) / whole);
}

std::vector<uint32_t> Paint(int width, int height, const skin::BoxStyle& style) {
    const double w = width, h = height;
    // A radius fits in the shorter side's half; the face's corner is the box's, a border width in.
    const RoundedRect box{0, 0, w, h, std::clamp(static_cast<double>(style.radius), 0.0, std::min(w, h) / 2)};
    const double inset = std::max(style.borderWidth, 0);
    const bool faceShows = 2 * inset < w && 2 * inset < h;
    const RoundedRect face{inset, inset, w - inset, h - inset,
                           std::min(std::max(box.radius - inset, 0.0), std::min(w, h) / 2 - inset)};
    std::vector<uint32_t> pixels;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const double x = column + 0.5, y = row + 0.5;
            const long outer = Covered(box, x, y);
            const long inner = faceShows ? std::min(outer, Covered(face, x, y)) : 0;
            pixels.push_back(PackPixel({Mix(style.outside.r, style.border.r, style.face.r, outer, inner),
                                        Mix(style.outside.g, style.border.g, style.face.g, outer, inner),
                                        Mix(style.outside.b, style.border.b, style.face.b, outer, inner)}));
        }
    }
    return pixels;
}

}  // namespace reference

void ExpectSameAsReference(int width, int height, const skin::BoxStyle& style) {
    const std::vector<uint32_t> expected = reference::Paint(width, height, style);
    std::vector<uint32_t> pixels(expected.size(), 0xDEADBEEF);
    skin::PaintRoundedBox(pixels, width, height, style);
    for (size_t i = 0; i < pixels.size(); ++i) {
        ASSERT_EQ(pixels[i], expected[i]) << width << "x" << height << " radius " << style.radius << " border "
                                          << style.borderWidth << " at " << i % width << "," << i / width;
    }
}

TEST(RoundedBoxTest, EveryPixelIsWhatThePerPixelPainterGave) {
    // Small and odd sizes, radii up to and past half the box, borders that meet in the middle.
    for (int width : {1, 2, 3, 5, 8, 13, 20, 41}) {
        for (int height : {1, 2, 3, 6, 9, 24, 40}) {
            for (int radius : {0, 1, 2, 3, 4, 5, 8, 12, 30}) {
                for (int borderWidth : {0, 1, 2, 3, 5}) {
                    ExpectSameAsReference(width, height, {radius, borderWidth, kOutside, kBorder, kFace});
                }
            }
        }
    }
}

TEST(RoundedBoxTest, EveryButtonOfEverySkinLooksAsItDid) {
    // The launcher's button sizes, each skin's radius and border in every state (focus adds a pixel).
    for (const SkinFile& file : AllSkinFiles()) {
        const skin::Skin look = *Parse(file.bytes).skin;
        const int radius = look.Metric(skin::MetricKey::ButtonRadius);
        const int borderWidth = look.Metric(skin::MetricKey::ButtonBorderWidth);
        for (skin::ButtonState state :
             {skin::ButtonState::Normal, skin::ButtonState::Hot, skin::ButtonState::Pressed,
              skin::ButtonState::Focused, skin::ButtonState::Disabled}) {
            const skin::ButtonColors colors = look.Button(state);
            const skin::BoxStyle style{radius, borderWidth + (state == skin::ButtonState::Focused),
                                       look.Color(skin::ColorKey::WindowBackground), colors.border, colors.face};
            for (const auto& [width, height] : {std::pair{145, 40}, std::pair{176, 48}, std::pair{144, 39}}) {
                SCOPED_TRACE(file.fileName);
                ExpectSameAsReference(width, height, style);
            }
        }
    }
}

// What was drawn on the face (here: a mark of its own on every pixel, in the byte no colour uses) stays
// there; every other pixel becomes the box's own again, so nothing drawn reaches the border or the corners.
TEST(RoundedBoxTest, PaintingTheEdgeKeepsTheFaceAndRestoresEverythingElse) {
    const auto mark = [](size_t i) { return 0x01000000u | static_cast<uint32_t>(i); };
    for (int width : {1, 3, 8, 41, 145}) {
        for (int height : {1, 3, 9, 40}) {
            for (int radius : {0, 2, 4, 12}) {
                for (int borderWidth : {0, 1, 2, 5}) {
                    const skin::BoxStyle style{radius, borderWidth, kOutside, kBorder, kFace};
                    const std::vector<uint32_t> box = reference::Paint(width, height, style);
                    std::vector<uint32_t> marked(box.size());
                    for (size_t i = 0; i < marked.size(); ++i) marked[i] = mark(i);
                    skin::PaintRoundedBox(marked, width, height, style, skin::BoxPart::Edge);
                    int kept = 0;
                    for (size_t i = 0; i < box.size(); ++i) {
                        SCOPED_TRACE(testing::Message() << width << "x" << height << " radius " << radius
                                                        << " border " << borderWidth << " at " << i);
                        if (marked[i] == mark(i)) {
                            ASSERT_EQ(box[i], PackPixel(kFace)) << "only the face keeps what was drawn on it";
                            ++kept;
                        } else {
                            ASSERT_EQ(marked[i], box[i]);
                        }
                    }
                    const int middle = (height / 2) * width + width / 2;
                    if (box[middle] == PackPixel(kFace) && width > 2 * (borderWidth + 1)) {
                        EXPECT_GT(kept, 0);
                        EXPECT_EQ(marked[middle], mark(middle));
                    }
                }
            }
        }
    }
}

TEST(RoundedBoxTest, TooSmallABufferIsLeftAlone) {
    std::vector<uint32_t> pixels(10, 0xDEADBEEF);
    skin::PaintRoundedBox(pixels, 4, 4, {2, 1, kOutside, kBorder, kFace});
    for (uint32_t pixel : pixels) EXPECT_EQ(pixel, 0xDEADBEEFu);
}

}  // namespace
