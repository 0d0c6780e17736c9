#include "skin/pure/scaled_sizes.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace skin {

int MulDivRounded(int value, int numerator, int denominator) {
    if (denominator == 0) return 0;
    // In integers, as every build computes them alike: the quotient of the magnitudes rounded half up, then
    // given the sign, is the quotient rounded half away from zero. One unsigned 64-bit division.
    const int64_t product = int64_t{value} * numerator;
    const uint64_t magnitude = product < 0 ? 0 - static_cast<uint64_t>(product) : static_cast<uint64_t>(product);
    const uint64_t divisor =
        denominator < 0 ? 0 - static_cast<uint64_t>(denominator) : static_cast<uint64_t>(denominator);
    const uint64_t rounded = (2 * magnitude + divisor) / (2 * divisor);
    const bool negative = (product < 0) != (denominator < 0);
    if (negative)
        return rounded > uint64_t{1} + INT_MAX ? INT_MIN : static_cast<int>(0 - static_cast<int64_t>(rounded));
    return rounded > uint64_t{INT_MAX} ? INT_MAX : static_cast<int>(rounded);
}

ScaledSizes ScaleSizes(const Skin& look, int dpi) {
    const auto scaled = [dpi](int design) { return design > 0 ? std::max(ScaleToDpi(design, dpi), 1) : 0; };
    const int border = look.Metric(MetricKey::ButtonBorderWidth);
    ScaledSizes sizes;
    sizes.line = scaled(1);
    sizes.captionAccent = scaled(look.Metric(MetricKey::CaptionAccentHeight));
    sizes.captionGap = scaled(6);
    sizes.smallestGlyph = scaled(5);
    sizes.buttonRadius = scaled(look.Metric(MetricKey::ButtonRadius));
    sizes.buttonBorder = scaled(border);
    sizes.focusedButtonBorder = scaled(border + 1);
    sizes.buttonTextInsetX = scaled(border + 3);
    sizes.buttonTextInsetY = scaled(border + 1);
    return sizes;
}

}  // namespace skin
