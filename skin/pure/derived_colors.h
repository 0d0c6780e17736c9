// The colours the engine derives from a skin's own: what is disabled is drawn part of the way toward what it
// stands on. In integers, so that the 32-bit build, whose floating point is the x87's, draws the colours the
// 64-bit build draws.
#pragma once

#include "skin/pure/skin_format.h"

namespace skin {

// `percent` (0 to 100) of the way from `from` to `to`, each channel rounded half up.
Rgb Blend(Rgb from, Rgb to, int percent);

// The glyph of a caption button that does nothing (a maximise box of a window that cannot be maximised), on
// the active or the inactive caption.
Rgb DisabledCaptionGlyph(const Skin& look, bool active);

// The text of a disabled edit box.
Rgb DisabledEditText(const Skin& look);

}  // namespace skin
