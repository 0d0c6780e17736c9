// A parsed skin together with the GDI objects the painters make from it.
#pragma once

#include <windows.h>

#include <array>

#include "core/win32/unique_handle.h"
#include "skin/button_pictures.h"
#include "skin/gdi_guards.h"
#include "skin/pure/skin_format.h"

class AttachedSkin {
public:
    explicit AttachedSkin(skin::Skin look);

    const skin::Skin& look() const { return look_; }
    skin::Rgb Color(skin::ColorKey key) const { return look_.Color(key); }
    HBRUSH BackgroundBrush() const { return background_.get(); }
    HBRUSH EditBrush() const { return editBackground_.get(); }
    // The system's caption font at the DPI, in the weight the skin asks for. Made on first use for each
    // DPI; the few last used are kept, since windows on monitors of different scales take turns painting.
    HFONT CaptionFont(int dpi) const;
    ButtonPictures& Pictures() const { return buttonPictures_; }

private:
    struct ScaledFont {
        int dpi = 0;
        UniqueFont font;
    };

    skin::Skin look_;
    UniqueBrush background_;
    UniqueBrush editBackground_;
    mutable std::array<ScaledFont, 4> captionFonts_;
    mutable size_t nextCaptionFont_ = 0;
    mutable ButtonPictures buttonPictures_;
};
