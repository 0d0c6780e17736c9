#include "skin/pure/rounded_box.h"

#include <algorithm>
#include <cstdlib>

namespace skin {
namespace {

// Lengths are counted in half pixels, in which every pixel centre, half extent, radius and border of a box is
// a whole number, and a pixel's share of a shape in 65536ths: integers only, so that every build, whatever
// its floating point, paints the same pixels.
constexpr int kWhole = 65536;  // the share of a pixel that a shape covers entirely
constexpr int kHalf = kWhole / 2;
// Larger radii are cut to this (16383 pixels, more than any screen), so that a corner's squares fit 32 bits.
constexpr int kMaxRadius = 2 * 16383;
// Longer sides are not painted (a picture of 2^29 pixels in one row is beyond any screen), so that a pixel
// centre in half pixels fits an int.
constexpr int kMaxSide = 1 << 29;

// The square root of n, rounded to the nearest integer.
uint32_t RoundedSquareRoot(uint64_t n) {
    uint64_t root = 0, bit = uint64_t{1} << 62;
    while (bit > n) bit >>= 2;
    for (; bit != 0; bit >>= 2) {
        if (n >= root + bit) {
            n -= root + bit;
            root = (root >> 1) + bit;
        } else {
            root >>= 1;
        }
    }
    // n is now what lies beyond root squared; the root is nearer to root + 1 when that exceeds root.
    return static_cast<uint32_t>(n > root ? root + 1 : root);
}

// A pixel's share of a rounded box: all of it when its centre lies half a pixel inside the edge, none when
// half a pixel out, and in between as far as the centre lies from the edge. q is how far the centre lies
// beyond the box shrunk by the radius, along each axis. Only in the corners, where both are positive, is the
// edge a curve; elsewhere the distance is a plain difference, a whole number of half pixels.
int Coverage(int qx, int qy, int radius) {
    if (qx <= 0 || qy <= 0) {
        const int distance = std::max(qx, qy) - radius;
        return distance < 0 ? kWhole : distance > 0 ? 0 : kHalf;
    }
    if (qx > radius || qy > radius) return 0;
    const auto squared = static_cast<uint32_t>(qx * qx) + static_cast<uint32_t>(qy * qy);
    if (squared >= static_cast<uint32_t>((radius + 1) * (radius + 1))) return 0;
    if (squared <= static_cast<uint32_t>((radius - 1) * (radius - 1))) return kWhole;
    // Half a pixel less the distance sqrt(squared) - radius, in half pixels: (1 + radius - sqrt(squared)) / 2
    // of a pixel, the root taken at the share's own scale.
    const auto root = static_cast<int>(RoundedSquareRoot(uint64_t{squared} * (uint64_t{kHalf} * kHalf)));
    return std::clamp(kHalf * (1 + radius) - root, 0, kWhole);
}

// Rounds half up.
uint8_t Mix(uint8_t outside, uint8_t border, uint8_t face, int outerShare, int innerShare) {
    const int value = outside * (kWhole - outerShare) + border * (outerShare - innerShare) + face * innerShare;
    return static_cast<uint8_t>((value + kHalf) / kWhole);
}

// One axis of a box, in half pixels.
struct Axis {
    int half;    // half the box's extent
    int radius;  // the corner radius
    // How far a pixel centre lies beyond the box shrunk by the radius.
    int Beyond(int centre) const { return std::abs(centre) - (half - radius); }
};

}  // namespace

void PaintRoundedBox(std::span<uint32_t> pixels, int width, int height, const BoxStyle& style, BoxPart part) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        pixels.size() < static_cast<size_t>(width) * height) {
        return;
    }
    // Half the box's extent, in half pixels, is its extent in pixels.
    const int halfWidth = width, halfHeight = height;
    const int radius = std::min({2 * std::clamp(style.radius, 0, kMaxRadius), halfWidth, halfHeight});
    const int border = 2 * std::clamp(style.borderWidth, 0, kMaxSide);
    const int innerHalfWidth = std::max(halfWidth - border, 0), innerHalfHeight = std::max(halfHeight - border, 0);
    const int innerRadius = std::min(std::max(radius - border, 0), std::min(innerHalfWidth, innerHalfHeight));
    const bool hasInside = innerHalfWidth > 0 && innerHalfHeight > 0;
    const Axis outerX{halfWidth, radius}, outerY{halfHeight, radius};
    const Axis innerX{innerHalfWidth, innerRadius}, innerY{innerHalfHeight, innerRadius};
    const uint32_t outsidePixel = PackPixel(style.outside), borderPixel = PackPixel(style.border);
    const uint32_t facePixel = PackPixel(style.face);

    // A row whose centre lies at least half a pixel inside both edges, away from the corners, takes its
    // colours from the columns alone: every such row is a copy of the first one. Its face is one run of
    // columns, which the edge alone leaves out.
    const auto inBand = [](int beyond, int edgeRadius) { return beyond <= std::min(0, edgeRadius - 1); };
    int bandRow = -1;
    int faceFrom = width, faceTo = width;
    for (int row = 0; row < height; ++row) {
        uint32_t* line = pixels.data() + static_cast<size_t>(row) * width;
        const int y = 2 * row + 1 - height;  // the pixel centre, from the box's centre
        const int outerQy = outerY.Beyond(y), innerQy = innerY.Beyond(y);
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
            const int x = 2 * column + 1 - width;
            const int outer = Coverage(outerX.Beyond(x), outerQy, radius);
            const int inner = hasInside ? std::min(outer, Coverage(innerX.Beyond(x), innerQy, innerRadius)) : 0;
            if (outer == 0) {
                line[column] = outsidePixel;
            } else if (outer == kWhole && inner == kWhole) {
                if (part == BoxPart::Whole) line[column] = facePixel;
                if (band) {
                    faceFrom = std::min(faceFrom, column);
                    faceTo = column + 1;
                }
            } else if (outer == kWhole && inner == 0) {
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
