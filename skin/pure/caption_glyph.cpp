#include "skin/pure/caption_glyph.h"

#include <algorithm>

#include "skin/pure/rounded_box.h"

namespace skin {
namespace {

// Fills the columns [from, to) of a row, clipped to the buffer.
struct PixelTarget {
    std::span<uint32_t> pixels;
    int width, height;
    uint32_t pixel;

    void Run(int row, int from, int to) const {
        if (row < 0 || row >= height) return;
        from = std::max(from, 0);
        to = std::min(to, width);
        for (int x = from; x < to; ++x) pixels[static_cast<size_t>(row) * width + x] = pixel;
    }
};

}  // namespace

GlyphSquare PlaceCaptionGlyph(int left, int top, int right, int bottom, const ScaledSizes& sizes) {
    const int width = right - left, height = bottom - top;
    GlyphSquare square;
    square.size = std::max(std::min(width, height) * 2 / 5 | 1, sizes.smallestGlyph | 1);
    square.left = left + (width - square.size) / 2;
    square.top = top + (height - square.size) / 2;
    square.stroke = std::clamp(sizes.line, 1, square.size / 2);
    return square;
}

void PaintCaptionGlyph(std::span<uint32_t> pixels, int width, int height, CaptionButtonKind kind,
                       const GlyphSquare& square, Rgb color) {
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(width) * height) return;
    const PixelTarget target{pixels, width, height, PackPixel(color)};
    const int x = square.left, y = square.top, size = square.size, stroke = square.stroke;
    switch (kind) {
        case CaptionButtonKind::Close: {
            // Each row's run is centred on the one-pixel diagonal, so its length is odd: the X stays
            // symmetric, and across a line at 45 degrees a run of 3 is about 2 pixels thick. The second
            // diagonal is the first's mirror image.
            const int reach = stroke / 2;
            for (int row = 0; row < size; ++row) {
                const int from = std::max(row - reach, 0), to = std::min(row + reach + 1, size);
                target.Run(y + row, x + from, x + to);
                target.Run(y + row, x + size - to, x + size - from);
            }
            break;
        }
        case CaptionButtonKind::Maximize:
            for (int row = 0; row < size; ++row) {
                if (row < stroke || row >= size - stroke) {
                    target.Run(y + row, x, x + size);
                } else {
                    target.Run(y + row, x, x + stroke);
                    target.Run(y + row, x + size - stroke, x + size);
                }
            }
            break;
        case CaptionButtonKind::Minimize: {
            const int first = y + size / 2 - (stroke - 1) / 2;
            for (int row = first; row < first + stroke; ++row) target.Run(row, x, x + size);
            break;
        }
        case CaptionButtonKind::Help:
            break;
    }
}

}  // namespace skin
