// The engine's sizes at a display scale. Skins and the engine's own constants give them for 96 DPI, the
// design; each window draws them scaled to its own DPI, rounded as Windows rounds.
#pragma once

#include "skin/pure/skin_format.h"

namespace skin {

inline constexpr int kDesignDpi = 96;

// value * numerator / denominator, rounded half away from zero as Windows' MulDiv rounds; 0 for a
// denominator of 0, the nearest int for a result beyond the int range.
int MulDivRounded(int value, int numerator, int denominator);

// Design pixels at a DPI.
inline int ScaleToDpi(int designPixels, int dpi) { return MulDivRounded(designPixels, dpi, kDesignDpi); }

struct ScaledSizes {
    int line = 1;  // one design pixel: the frame's outline, the edit box's border, the caption glyphs' strokes
    int captionAccent = 0;
    int captionGap = 6;  // between the icon, the title and the caption buttons
    int smallestGlyph = 5;
    int buttonRadius = 0;
    int buttonBorder = 1;
    int focusedButtonBorder = 2;                     // a design pixel thicker than the skin's border
    int buttonTextInsetX = 4, buttonTextInsetY = 2;  // the caption's distance from the button's sides
    bool operator==(const ScaledSizes&) const = default;
};

// Every size is at least one pixel where the design has one, whatever the DPI.
ScaledSizes ScaleSizes(const Skin& look, int dpi);

}  // namespace skin
