#include "skin/pure/scaled_sizes.h"

#include <algorithm>
#include <climits>

namespace skin {

int MulDivRounded(int value, int numerator, int denominator) {
    if (denominator == 0) return 0;
    // In double, which the engine computes without the C run time's 64-bit division: exact wherever the
    // product has fewer than 53 bits, so a quotient that lies halfway between two integers is seen as such.
    const double quotient = static_cast<double>(value) * numerator / denominator;
    const double rounded = quotient < 0 ? quotient - 0.5 : quotient + 0.5;  // the conversion truncates
    return static_cast<int>(std::clamp(rounded, double{INT_MIN}, double{INT_MAX}));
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
