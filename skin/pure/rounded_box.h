// Draws an anti-aliased rounded box into 32-bit pixels: GDI's RoundRect has jagged corners.
#pragma once

#include <cstdint>
#include <span>

#include "skin/pure/skin_format.h"

namespace skin {

struct BoxStyle {
    int radius = 0;
    int borderWidth = 1;
    Rgb outside;  // what shows beyond the rounded corners: the parent's background
    Rgb border;
    Rgb face;
};

// Whole paints every pixel. Edge paints only those that are not wholly face: the border, its blend into the
// face and the corners beyond it; what was drawn on the face stays, and nothing drawn reaches the border.
enum class BoxPart { Whole, Edge };

// Pixels are top-down rows of 0x00RRGGBB, the layout of a 32-bit DIB section. Does nothing when the
// buffer is smaller than width * height, or a side is longer than 2^29 pixels. Computed in integers: every
// build paints the same pixels.
void PaintRoundedBox(std::span<uint32_t> pixels, int width, int height, const BoxStyle& style,
                     BoxPart part = BoxPart::Whole);

constexpr uint32_t PackPixel(Rgb color) { return (uint32_t{color.r} << 16) | (uint32_t{color.g} << 8) | color.b; }

}  // namespace skin
