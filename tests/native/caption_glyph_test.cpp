/*
 * Tests how caption button glyphs are placed inside a button and painted into a pixel buffer.
 * Painted turns a painted buffer into a text picture, so each glyph and stroke width can be
 * compared as one string. The placement cases check the square worked out from a button's
 * rectangle and the DPI-scaled sizes. The last test checks that painting writes only inside the
 * buffer, even when the square overhangs it or the vector is shorter than the stated width times
 * height.
 */
#include "skin/pure/caption_glyph.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skin/pure/rounded_box.h"

namespace {

using skin::CaptionButtonKind;
using skin::GlyphSquare;

constexpr skin::Rgb kInk{255, 255, 255};
// Any colour other than kInk works here. Painted counts every pixel that no longer holds this
// value as ink, so a glyph painted in some other colour would still show as '#'.
constexpr uint32_t kBackground = 0x203040;

// The glyph painted in a square at (1, 1), one pixel of margin all round: rows of '#' (ink) and '.', each
// ending in a line feed.
std::string Painted(CaptionButtonKind kind, int size, int stroke) {
    // The one-pixel margin puts a border of rows and columns around the square, so any stray pixel
    // painted outside it shows up in the picture.
    const int side = size + 2;
    std::vector<uint32_t> pixels(static_cast<size_t>(side) * side, kBackground);
    skin::PaintCaptionGlyph(pixels, side, side, kind, GlyphSquare{1, 1, size, stroke}, kInk);
    std::string rows;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            rows += pixels[static_cast<size_t>(y) * side + x] == kBackground ? '.' : '#';
        rows += '\n';
    }
    return rows;
}

// At one pixel the glyphs are the lines the engine drew with GDI at 96 DPI: diagonals from corner to corner,
// the square's outline, the middle row. Thicker strokes stay inside the square and keep its symmetry.
TEST(CaptionGlyphTest, GlyphsAtEachStroke) {
    struct Case {
        const char* name;
        CaptionButtonKind kind;
        int size, stroke;
        std::string picture;
    };
    const Case cases[] = {
        {"close, one pixel", CaptionButtonKind::Close, 7, 1,
         ".........\n"
         ".#.....#.\n"
         "..#...#..\n"
         "...#.#...\n"
         "....#....\n"
         "...#.#...\n"
         "..#...#..\n"
         ".#.....#.\n"
         ".........\n"},
        {"maximise, one pixel", CaptionButtonKind::Maximize, 7, 1,
         ".........\n"
         ".#######.\n"
         ".#.....#.\n"
         ".#.....#.\n"
         ".#.....#.\n"
         ".#.....#.\n"
         ".#.....#.\n"
         ".#######.\n"
         ".........\n"},
        {"minimise, one pixel", CaptionButtonKind::Minimize, 7, 1,
         ".........\n"
         ".........\n"
         ".........\n"
         ".........\n"
         ".#######.\n"
         ".........\n"
         ".........\n"
         ".........\n"
         ".........\n"},
        {"close, two pixels: runs of three centred on the diagonal", CaptionButtonKind::Close, 7, 2,
         ".........\n"
         ".##...##.\n"
         ".###.###.\n"
         "..#####..\n"
         "...###...\n"
         "..#####..\n"
         ".###.###.\n"
         ".##...##.\n"
         ".........\n"},
        {"maximise, two pixels", CaptionButtonKind::Maximize, 7, 2,
         ".........\n"
         ".#######.\n"
         ".#######.\n"
         ".##...##.\n"
         ".##...##.\n"
         ".##...##.\n"
         ".#######.\n"
         ".#######.\n"
         ".........\n"},
        {"minimise, two pixels: the extra row below the middle", CaptionButtonKind::Minimize, 7, 2,
         ".........\n"
         ".........\n"
         ".........\n"
         ".........\n"
         ".#######.\n"
         ".#######.\n"
         ".........\n"
         ".........\n"
         ".........\n"},
        {"help is text, drawn elsewhere", CaptionButtonKind::Help, 5, 1,
         ".......\n"
         ".......\n"
         ".......\n"
         ".......\n"
         ".......\n"
         ".......\n"
         ".......\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(Painted(c.kind, c.size, c.stroke), c.picture) << c.name;
}

TEST(CaptionGlyphTest, TheSquareIsCentredAndGrowsWithTheScale) {
    struct Case {
        const char* name;
        int left, top, right, bottom, dpi;
        GlyphSquare expected;
    };
    // Each expected square is centred as left + (width − size) / 2 with the fraction dropped
    // toward zero. For example 501 + (20 − 7) / 2 = 507, 2 + (34 − 13) / 2 = 12, and 0 + (8 − 11)
    // / 2 = −1 for the tiny button at 192 DPI, which then overhangs the button.
    const Case cases[] = {
        {"the launcher's close button at 96 DPI", 501, 1, 521, 20, 96, {507, 7, 7, 1}},
        {"a button of 192 DPI", 0, 2, 36, 36, 192, {11, 12, 13, 2}},
        {"a tiny button keeps the smallest glyph", 0, 0, 8, 8, 96, {1, 1, 5, 1}},
        {"a tiny button at 192 DPI", 0, 0, 8, 8, 192, {-1, -1, 11, 2}},
    };
    for (const Case& c : cases) {
        // A default-constructed skin, so only the DPI and the rectangle differ between cases.
        skin::Skin look;
        EXPECT_EQ(skin::PlaceCaptionGlyph(c.left, c.top, c.right, c.bottom, skin::ScaleSizes(look, c.dpi)),
                  c.expected)
            << c.name;
    }
}

TEST(CaptionGlyphTest, NothingIsPaintedOutsideTheBuffer) {
    std::vector<uint32_t> pixels(4 * 4, kBackground);
    // A square reaching past every side of the buffer: only the buffer's pixels are touched.
    skin::PaintCaptionGlyph(pixels, 4, 4, CaptionButtonKind::Maximize, GlyphSquare{-3, -3, 11, 3}, kInk);
    // With stroke 3, the outline of the 11-pixel square starting at −3 covers rows and columns −3
    // to −1 and 5 to 7, which leaves the 4 by 4 buffer in its hollow. The close diagonals do cross
    // the buffer, so the next paint must change it.
    EXPECT_EQ(pixels, std::vector<uint32_t>(16, kBackground)) << "the outline lies wholly outside";
    skin::PaintCaptionGlyph(pixels, 4, 4, CaptionButtonKind::Close, GlyphSquare{-3, -3, 11, 3}, kInk);
    EXPECT_NE(pixels, std::vector<uint32_t>(16, kBackground));
    // A buffer smaller than its stated size is left alone.
    std::vector<uint32_t> small(3, kBackground);
    // A 4 by 4 square at the origin would reach indices 0 to 2 of this 3-pixel vector, yet none of
    // them may be written.
    skin::PaintCaptionGlyph(small, 4, 4, CaptionButtonKind::Close, GlyphSquare{0, 0, 4, 1}, kInk);
    EXPECT_EQ(small, std::vector<uint32_t>(3, kBackground));
}

}  // namespace
