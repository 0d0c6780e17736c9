// The pictures of push buttons as the engine drew them, kept so that a button going back to a look it had is
// shown by copying the picture rather than by drawing it again: a click shows the released, the pressed and
// the released button in turn.
#pragma once

#include <windows.h>

#include <array>
#include <optional>

#include "skin/gdi_guards.h"
#include "skin/pure/skin_format.h"

// What a push button shows: the state its face is drawn in, and what its border says.
struct ButtonLook {
    skin::ButtonState state = skin::ButtonState::Normal;
    bool focused = false;
    bool isDefault = false;
    bool operator==(const ButtonLook&) const = default;
};

// Everything of the button that its picture is drawn from; the skin is the rest.
struct ButtonPictureKey {
    ButtonLook look;
    int width = 0, height = 0, dpi = 0;
    LONG_PTR alignment = 0;  // the style's BS_CENTER, BS_VCENTER and BS_MULTILINE bits
    bool hidePrefix = false;
    LOGFONTW font{};
    int textLength = 0;
    std::array<wchar_t, 512> text{};
};

class ButtonPictures {
public:
    // The picture drawn for the key; null when there is none.
    const Canvas* Find(const ButtonPictureKey& key);
    // A canvas of the key's size for its picture, in place of the picture used longest ago; null when none can
    // be made. The caller draws the picture into it.
    const Canvas* Make(const ButtonPictureKey& key, HDC compatibleWith);

private:
    struct Entry {
        ButtonPictureKey key;
        std::optional<Canvas> picture;
        unsigned lastUse = 0;
    };
    // Enough for every look of a few buttons; a window of many buttons draws again those it shows less often.
    std::array<Entry, 8> entries_;
    unsigned uses_ = 0;
};
