#include "skin/pure/derived_colors.h"

namespace skin {

Rgb Blend(Rgb from, Rgb to, int percent) {
    // 100 * from + (to - from) * percent is never negative: it lies between 100 * from and 100 * to.
    const auto mix = [percent](int a, int b) {
        return static_cast<uint8_t>((100 * a + (b - a) * percent + 50) / 100);
    };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)};
}

Rgb DisabledCaptionGlyph(const Skin& look, bool active) {
    return active ? Blend(look.Color(ColorKey::CaptionActiveText), look.Color(ColorKey::CaptionActive), 60)
                  : Blend(look.Color(ColorKey::CaptionInactiveText), look.Color(ColorKey::CaptionInactive), 60);
}

Rgb DisabledEditText(const Skin& look) {
    return Blend(look.Color(ColorKey::EditText), look.Color(ColorKey::EditBackground), 45);
}

}  // namespace skin
