#include "skin/pure/rounded_box.h"

#include <algorithm>
#include <cmath>

namespace skin {
namespace {

// Signed distance from a pixel centre to a rounded box edge, negative inside. q is how far the point lies
// beyond the box shrunk by the radius, along each axis. Only in the corners, where both are positive, is
// the edge a curve; elsewhere the distance is a plain difference.
float EdgeDistance(float qx, float qy, float radius) {
    // The squares of floats are exact in double, and so is the root of their sum as far as a float can tell:
    // the value hypot gives, without the library call (and its unwind tables in the DLL).
    if (qx > 0 && qy > 0) return static_cast<float>(std::sqrt(double{qx} * qx + double{qy} * qy)) - radius;
    return std::max(qx, qy) - radius;
}

// A pixel's share of the shape: 1 when its centre lies half a pixel inside the edge, 0 half a pixel out.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// Rounds half away from zero, as lround does; the value is never negative, and in double the sum is exact.
uint8_t Mix(uint8_t outside, uint8_t border, uint8_t face, float outerShare, float innerShare) {
    const float value = outside * (1 - outerShare) + border * (outerShare - innerShare) + face * innerShare;
    return static_cast<uint8_t>(static_cast<double>(value) + 0.5);
}

// One axis of a box: the centre offset of each pixel, beyond the box shrunk by the radius.
struct Axis {
    float half;    // half the box's extent along the axis
    float radius;  // the corner radius
    float Beyond(float centre) const { return std::abs(centre) - (half - radius); }
};

}  // namespace

void PaintRoundedBox(std::span<uint32_t> pixels, int width, int height, const BoxStyle& style, BoxPart part) {
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(width) * height) return;
    const float halfWidth = width / 2.0f, halfHeight = height / 2.0f;
    const float radius = std::clamp(static_cast<float>(style.radius), 0.0f, std::min(halfWidth, halfHeight));
    const float border = static_cast<float>(std::max(style.borderWidth, 0));
    const float innerHalfWidth = std::max(halfWidth - border, 0.0f);
    const float innerHalfHeight = std::max(halfHeight - border, 0.0f);
    const float innerRadius = std::min(std::max(radius - border, 0.0f), std::min(innerHalfWidth, innerHalfHeight));
    const bool hasInside = innerHalfWidth > 0 && innerHalfHeight > 0;
    const Axis outerX{halfWidth, radius}, outerY{halfHeight, radius};
    const Axis innerX{innerHalfWidth, innerRadius}, innerY{innerHalfHeight, innerRadius};
    const uint32_t outsidePixel = PackPixel(style.outside), borderPixel = PackPixel(style.border);
    const uint32_t facePixel = PackPixel(style.face);

    // A row whose centre lies at least half a pixel inside both edges, away from the corners, takes its
    // colours from the columns alone: every such row is a copy of the first one. Its face is one run of
    // columns, which the edge alone leaves out.
    const auto inBand = [](float beyond, float edgeRadius) { return beyond <= std::min(0.0f, edgeRadius - 0.5f); };
    int bandRow = -1;
    int faceFrom = width, faceTo = width;
    for (int row = 0; row < height; ++row) {
        uint32_t* line = pixels.data() + static_cast<size_t>(row) * width;
        const float y = row + 0.5f - halfHeight;
        const float outerQy = outerY.Beyond(y), innerQy = innerY.Beyond(y);
        const bool band = inBand(outerQy, radius) && (!hasInside || inBand(innerQy, innerRadius));
        if (band && bandRow >= 0) {
            const uint32_t* first = pixels.data() + static_cast<size_t>(bandRow) * width;
            if (part == BoxPart::Whole) {
                std::copy_n(first, width, line);
            } else {
                std::copy_n(first, faceFrom, line);
                std::copy(first + faceTo, first + width, line + faceTo);
            }
            continue;
        }
        if (band) bandRow = row;
        for (int column = 0; column < width; ++column) {
            const float x = column + 0.5f - halfWidth;
            const float outer = Coverage(EdgeDistance(outerX.Beyond(x), outerQy, radius));
            const float inner =
                hasInside ? std::min(outer, Coverage(EdgeDistance(innerX.Beyond(x), innerQy, innerRadius))) : 0.0f;
            if (outer == 0) {
                line[column] = outsidePixel;
            } else if (outer == 1 && inner == 1) {
                if (part == BoxPart::Whole) line[column] = facePixel;
                if (band) {
                    faceFrom = std::min(faceFrom, column);
                    faceTo = column + 1;
                }
            } else if (outer == 1 && inner == 0) {
                line[column] = borderPixel;
            } else {
                line[column] = PackPixel({Mix(style.outside.r, style.border.r, style.face.r, outer, inner),
                                          Mix(style.outside.g, style.border.g, style.face.g, outer, inner),
                                          Mix(style.outside.b, style.border.b, style.face.b, outer, inner)});
            }
        }
    }
}

}  // namespace skin
