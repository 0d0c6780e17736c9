#include "skin/pure/rounded_box.h"

#include <algorithm>
#include <cmath>

namespace skin {
namespace {

// Signed distance from a point, relative to the box centre, to a rounded box edge: negative inside.
float RoundedBoxDistance(float x, float y, float halfWidth, float halfHeight, float radius) {
    const float qx = std::abs(x) - (halfWidth - radius);
    const float qy = std::abs(y) - (halfHeight - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// A pixel's share of the shape: 1 when its centre lies half a pixel inside the edge, 0 half a pixel out.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

uint8_t Mix(uint8_t outside, uint8_t border, uint8_t face, float outerShare, float innerShare) {
    const float value = outside * (1 - outerShare) + border * (outerShare - innerShare) + face * innerShare;
    return static_cast<uint8_t>(std::lround(value));
}

}  // namespace

void PaintRoundedBox(std::span<uint32_t> pixels, int width, int height, const BoxStyle& style) {
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(width) * height) return;
    const float halfWidth = width / 2.0f, halfHeight = height / 2.0f;
    const float radius = std::clamp(static_cast<float>(style.radius), 0.0f, std::min(halfWidth, halfHeight));
    const float border = static_cast<float>(std::max(style.borderWidth, 0));
    const float innerHalfWidth = std::max(halfWidth - border, 0.0f);
    const float innerHalfHeight = std::max(halfHeight - border, 0.0f);
    const float innerRadius = std::min(std::max(radius - border, 0.0f), std::min(innerHalfWidth, innerHalfHeight));
    const bool hasInside = innerHalfWidth > 0 && innerHalfHeight > 0;

    for (int row = 0; row < height; ++row) {
        const float y = row + 0.5f - halfHeight;
        for (int column = 0; column < width; ++column) {
            const float x = column + 0.5f - halfWidth;
            const float outer = Coverage(RoundedBoxDistance(x, y, halfWidth, halfHeight, radius));
            const float inner =
                hasInside ? std::min(outer, Coverage(RoundedBoxDistance(x, y, innerHalfWidth, innerHalfHeight,
                                                                        innerRadius)))
                          : 0.0f;
            const Rgb mixed{Mix(style.outside.r, style.border.r, style.face.r, outer, inner),
                            Mix(style.outside.g, style.border.g, style.face.g, outer, inner),
                            Mix(style.outside.b, style.border.b, style.face.b, outer, inner)};
            pixels[static_cast<size_t>(row) * width + column] = PackPixel(mixed);
        }
    }
}

}  // namespace skin
