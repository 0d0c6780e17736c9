// The glyphs of the close, maximise and minimise buttons: a square centred in the button, lines as thick as
// the scale asks, drawn pixel by pixel so that a thicker stroke stays as crisp as the one-pixel design.
#pragma once

#include <cstdint>
#include <span>

#include "skin/pure/caption_layout.h"
#include "skin/pure/scaled_sizes.h"

namespace skin {

struct GlyphSquare {
    int left = 0, top = 0, size = 0;
    int stroke = 1;
    bool operator==(const GlyphSquare&) const = default;
};

// The glyph's square in a button's box (right and bottom exclusive): two fifths of the box's smaller side,
// odd so that the lines meet in a middle pixel, never below the smallest glyph.
GlyphSquare PlaceCaptionGlyph(int left, int top, int right, int bottom, const ScaledSizes& sizes);

// Close: two diagonals, as thick across as `stroke`. Maximise: the square's outline, `stroke` thick.
// Minimise: a bar `stroke` high through the square's middle row. Help is text and paints nothing
// here. Pixels are top-down rows of 0x00RRGGBB; whatever lies outside the buffer is left out.
void PaintCaptionGlyph(std::span<uint32_t> pixels, int width, int height, CaptionButtonKind kind,
                       const GlyphSquare& square, Rgb color);

}  // namespace skin
