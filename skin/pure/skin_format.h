// The skin file format and its parser. Pure C++: bytes in, a Skin or the reason it was refused out.
//
// A skin is text. Its first line is the magic and the format version, ".SHE 1". Every other line is
// blank, a comment starting with '#', a "key = value" pair, or the closing line "end", which must be
// the last line. Every line ends in LF (CR LF is accepted too), so a file that was cut short is
// always refused: it either ends inside a line or lacks "end".
//
//   .SHE 1
//   # comment
//   name = Harbour
//   window.background = #F4F6F8
//   button.radius = 4
//   end
//
// Colours are #RRGGBB, metrics small decimal numbers within the range of their key. Every colour and
// metric key the engine knows is required once; "name", the skin's name for people, is optional (the
// engine checks it but keeps nothing of it); unknown keys (with any printable value) are skipped so that
// newer skins still load.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace skin {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

enum class ColorKey {
    WindowBackground,
    LabelText,
    CaptionActive,
    CaptionActiveText,
    CaptionInactive,
    CaptionInactiveText,
    CaptionAccent,
    FrameActive,
    FrameInactive,
    CaptionButtonHot,
    CaptionButtonPressed,
    CloseHot,
    ClosePressed,
    CloseGlyph,
    // Face, border and text for each ButtonState, in ButtonState order.
    ButtonNormalFace,
    ButtonNormalBorder,
    ButtonNormalText,
    ButtonHotFace,
    ButtonHotBorder,
    ButtonHotText,
    ButtonPressedFace,
    ButtonPressedBorder,
    ButtonPressedText,
    ButtonFocusedFace,
    ButtonFocusedBorder,
    ButtonFocusedText,
    ButtonDisabledFace,
    ButtonDisabledBorder,
    ButtonDisabledText,
    EditBackground,
    EditText,
    EditBorder,
    EditFocusBorder,
    Count
};

enum class MetricKey { ButtonRadius, ButtonBorderWidth, CaptionAccentHeight, CaptionBold, Count };

enum class ButtonState { Normal, Hot, Pressed, Focused, Disabled };

struct ButtonColors {
    Rgb face, border, text;
};

inline constexpr size_t kMaxNameBytes = 64;

struct Skin {
    std::array<Rgb, static_cast<size_t>(ColorKey::Count)> colors{};
    std::array<int, static_cast<size_t>(MetricKey::Count)> metrics{};

    Rgb Color(ColorKey key) const { return colors[static_cast<size_t>(key)]; }
    int Metric(MetricKey key) const { return metrics[static_cast<size_t>(key)]; }
    ButtonColors Button(ButtonState state) const;
};

enum class SkinError {
    None,
    TooLarge,      // over kMaxSkinBytes
    BadMagic,      // does not begin with ".SHE"
    BadVersion,    // first line is not ".SHE 1"
    BadLine,       // not blank, comment, "key = value" or "end"; a control byte; an overlong line
    BadValue,      // a known key with a malformed or out-of-range value
    DuplicateKey,  // a known key given twice
    TextAfterEnd,  // anything after the "end" line
    Unterminated,  // the last line has no line feed: the file was cut short
    MissingEnd,    // no "end" line: the file was cut short
    MissingKey,    // a required key is absent
};

inline constexpr size_t kMaxSkinBytes = 64 * 1024;
inline constexpr size_t kMaxLineBytes = 256;

struct ParseResult {
    std::optional<Skin> skin;
    SkinError error = SkinError::None;
    int line = 0;  // 1-based line of the error; 0 when the error is not tied to a line
};

// Never reads past length; a null pointer or a length of 0 is refused as BadMagic.
ParseResult ParseSkin(const unsigned char* bytes, size_t length);

}  // namespace skin
