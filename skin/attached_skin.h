// A parsed skin together with the GDI objects the painters make from it.
#pragma once

#include <windows.h>

#include "core/win32/unique_handle.h"
#include "skin/gdi_guards.h"
#include "skin/pure/skin_format.h"

class AttachedSkin {
public:
    explicit AttachedSkin(skin::Skin look);

    const skin::Skin& look() const { return look_; }
    skin::Rgb Color(skin::ColorKey key) const { return look_.Color(key); }
    HBRUSH BackgroundBrush() const { return background_.get(); }
    HBRUSH EditBrush() const { return editBackground_.get(); }
    // The system's caption font, in the weight the skin asks for.
    HFONT CaptionFont() const { return captionFont_.get(); }

private:
    skin::Skin look_;
    UniqueBrush background_;
    UniqueBrush editBackground_;
    UniqueFont captionFont_;
};
