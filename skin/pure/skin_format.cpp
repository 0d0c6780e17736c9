/*
 * Parses skin text into a Skin. ParseSkin checks size and magic, then takes one line at a time
 * from LineReader, refuses overlong lines or control bytes, trims the rest and skips it, takes it
 * as the end marker, or splits it at '=' into key and value. Known keys are looked up in two
 * constexpr tables that give each key its slot and, for metrics, its range. Bitsets catch a
 * repeated key during the loop and an absent one after it. Any failure returns at once through
 * Fail, with the error and its line number.
 */
#include "skin/pure/skin_format.h"

#include <bitset>
#include <iterator>
#include <string_view>

namespace skin {
namespace {

struct ColorName {
    std::string_view key;
    ColorKey id;
};

constexpr ColorName kColorNames[] = {
    {"window.background", ColorKey::WindowBackground},
    {"label.text", ColorKey::LabelText},
    {"caption.active.background", ColorKey::CaptionActive},
    {"caption.active.text", ColorKey::CaptionActiveText},
    {"caption.inactive.background", ColorKey::CaptionInactive},
    {"caption.inactive.text", ColorKey::CaptionInactiveText},
    {"caption.accent", ColorKey::CaptionAccent},
    {"frame.active", ColorKey::FrameActive},
    {"frame.inactive", ColorKey::FrameInactive},
    {"caption.button.hot", ColorKey::CaptionButtonHot},
    {"caption.button.pressed", ColorKey::CaptionButtonPressed},
    {"caption.close.hot", ColorKey::CloseHot},
    {"caption.close.pressed", ColorKey::ClosePressed},
    {"caption.close.glyph", ColorKey::CloseGlyph},
    {"button.normal.face", ColorKey::ButtonNormalFace},
    {"button.normal.border", ColorKey::ButtonNormalBorder},
    {"button.normal.text", ColorKey::ButtonNormalText},
    {"button.hot.face", ColorKey::ButtonHotFace},
    {"button.hot.border", ColorKey::ButtonHotBorder},
    {"button.hot.text", ColorKey::ButtonHotText},
    {"button.pressed.face", ColorKey::ButtonPressedFace},
    {"button.pressed.border", ColorKey::ButtonPressedBorder},
    {"button.pressed.text", ColorKey::ButtonPressedText},
    {"button.focused.face", ColorKey::ButtonFocusedFace},
    {"button.focused.border", ColorKey::ButtonFocusedBorder},
    {"button.focused.text", ColorKey::ButtonFocusedText},
    {"button.disabled.face", ColorKey::ButtonDisabledFace},
    {"button.disabled.border", ColorKey::ButtonDisabledBorder},
    {"button.disabled.text", ColorKey::ButtonDisabledText},
    {"edit.background", ColorKey::EditBackground},
    {"edit.text", ColorKey::EditText},
    {"edit.border", ColorKey::EditBorder},
    {"edit.focus.border", ColorKey::EditFocusBorder},
};
// The assert checks only the count; that each entry's id is distinct and matches its key is kept
// by hand.
static_assert(std::size(kColorNames) == static_cast<size_t>(ColorKey::Count));

struct MetricName {
    std::string_view key;
    MetricKey id;
    // Inclusive bounds checked by ParseMetric; a number outside them is BadValue.
    int min, max;
};

constexpr MetricName kMetricNames[] = {
    {"button.radius", MetricKey::ButtonRadius, 0, 12},
    {"button.border.width", MetricKey::ButtonBorderWidth, 1, 3},
    {"caption.accent.height", MetricKey::CaptionAccentHeight, 0, 4},
    {"caption.bold", MetricKey::CaptionBold, 0, 1},
};
// entry.id indexes seenMetrics and skin.metrics, so the ids must cover every MetricKey before
// Count.
static_assert(std::size(kMetricNames) == static_cast<size_t>(MetricKey::Count));

constexpr size_t kColorCount = static_cast<size_t>(ColorKey::Count);
// A longer key is BadLine, even one that would otherwise be skipped as unknown.
constexpr size_t kMaxKeyBytes = 64;

// string_view::substr may throw; these cannot, and keep the engine DLL free of exception support.
std::string_view Head(std::string_view text, size_t length) { return {text.data(), length}; }
// Neither checks its bounds: length and from must not exceed text.size(). ParseSkin passes equals
// + 1, at most the content's size because equals indexes a character.
std::string_view Tail(std::string_view text, size_t from) { return {text.data() + from, text.size() - from}; }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    // Only spaces and tabs go; LineReader has already dropped the CR of a CR LF.
    return text;
}

// Tabs are the only control bytes a line may hold; bytes from 0x80 up are text in the caller's code page.
bool HasControlByte(std::string_view line) {
    for (unsigned char c : line) {
        // A CR inside a line, not just before its LF, counts too, so a lone CR makes the line
        // BadLine.
        if ((c < 0x20 && c != '\t') || c == 0x7F) return true;
    }
    return false;
}

bool IsKeyChar(char c) {
    // Upper-case letters are not key characters, so "Window.Background" is BadLine rather than an
    // unknown key.
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Hex digits may be either case. Example: "#F4F6F8" gives 15 * 16 + 4 = 244, then 246 and 248.
std::optional<Rgb> ParseColor(std::string_view value) {
    if (value.size() != 7 || value[0] != '#') return std::nullopt;
    uint8_t channels[3];
    for (int i = 0; i < 3; ++i) {
        const int high = HexDigit(value[1 + 2 * i]), low = HexDigit(value[2 + 2 * i]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[i] = static_cast<uint8_t>(high * 16 + low);
    }
    return Rgb{channels[0], channels[1], channels[2]};
}

std::optional<int> ParseMetric(std::string_view value, int min, int max) {
    // Three digits at most keep number below 1000, so it cannot overflow; signs are refused, while
    // leading zeros pass, "007" reading as 7.
    if (value.empty() || value.size() > 3) return std::nullopt;
    int number = 0;
    for (char c : value) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + (c - '0');
    }
    if (number < min || number > max) return std::nullopt;
    return number;
}

// Splits the text into lines, each without its LF or CR LF; reports a last line that has no LF.
class LineReader {
public:
    explicit LineReader(std::string_view text) : rest_(text) {}

    bool AtEnd() const { return rest_.empty(); }
    // The count of lines handed out so far, which is the 1-based number of the last one.
    int Number() const { return number_; }

    // False when the remaining text has no line feed.
    bool Next(std::string_view& line) {
        // When text remains but no LF is left, rest_ stays as it is and Next reports false;
        // ParseSkin calls that Unterminated.
        const size_t feed = rest_.find('\n');
        if (feed == std::string_view::npos) return false;
        line = Head(rest_, feed);
        // Only one CR directly before the LF is removed.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        rest_.remove_prefix(feed + 1);
        ++number_;
        return true;
    }

private:
    std::string_view rest_;
    int number_ = 0;
};

ParseResult Fail(SkinError error, int line) { return ParseResult{std::nullopt, error, line}; }

}  // namespace

ButtonColors Skin::Button(ButtonState state) const {
    // Each ButtonState owns three consecutive colours from ButtonNormalFace: Pressed (2) starts 6
    // past it, at ButtonPressedFace.
    const size_t first = static_cast<size_t>(ColorKey::ButtonNormalFace) + 3 * static_cast<size_t>(state);
    return ButtonColors{colors[first], colors[first + 1], colors[first + 2]};
}

ParseResult ParseSkin(const unsigned char* bytes, size_t length) {
    // Fewer than four bytes cannot hold the magic, so empty input is BadMagic before the size
    // test.
    if (bytes == nullptr || length < 4) return Fail(SkinError::BadMagic, 0);
    if (length > kMaxSkinBytes) return Fail(SkinError::TooLarge, 0);
    const std::string_view text(reinterpret_cast<const char*>(bytes), length);
    // Size is tested first, so oversized input is TooLarge whatever it holds.
    if (!text.starts_with(".SHE")) return Fail(SkinError::BadMagic, 0);

    LineReader reader(text);
    std::string_view line;
    if (!reader.Next(line)) return Fail(SkinError::Unterminated, 1);
    // Exact comparison: trailing blanks or another version after ".SHE" give BadVersion.
    if (line != ".SHE 1") return Fail(SkinError::BadVersion, 1);

    Skin skin;
    std::bitset<kColorCount> seenColors;
    std::bitset<std::size(kMetricNames)> seenMetrics;
    bool seenName = false;
    bool ended = false;
    while (!reader.AtEnd()) {
        // A last line without LF is reported under the number it would have had.
        if (!reader.Next(line)) return Fail(SkinError::Unterminated, reader.Number() + 1);
        const int number = reader.Number();
        // Tested before blank and comment lines are skipped, so even those are TextAfterEnd after
        // "end".
        if (ended) return Fail(SkinError::TextAfterEnd, number);
        // The length is measured before trimming.
        if (line.size() > kMaxLineBytes || HasControlByte(line)) return Fail(SkinError::BadLine, number);
        const std::string_view content = Trim(line);
        // A comment needs '#' first after leading blanks; a '#' after a value belongs to it, so
        // "button.radius = 4 # x" is BadValue.
        if (content.empty() || content.front() == '#') continue;
        // Compared after trimming, so "  end  " also ends the file; a second "end" is
        // TextAfterEnd.
        if (content == "end") {
            ended = true;
            continue;
        }

        // Split at the first '=', so a value may itself hold '='.
        const size_t equals = content.find('=');
        if (equals == std::string_view::npos) return Fail(SkinError::BadLine, number);
        const std::string_view key = Trim(Head(content, equals));
        const std::string_view value = Trim(Tail(content, equals + 1));
        // An empty value is BadLine even for an unknown key.
        if (key.empty() || key.size() > kMaxKeyBytes || value.empty()) return Fail(SkinError::BadLine, number);
        for (char c : key) {
            if (!IsKeyChar(c)) return Fail(SkinError::BadLine, number);
        }

        if (key == "name") {
            if (seenName) return Fail(SkinError::DuplicateKey, number);
            // The length is checked on the trimmed value.
            if (value.size() > kMaxNameBytes) return Fail(SkinError::BadValue, number);
            seenName = true;
            continue;
        }
        // A key that is neither a colour nor a metric belongs to a newer format and is skipped.
        for (const ColorName& entry : kColorNames) {
            if (entry.key != key) continue;
            const size_t index = static_cast<size_t>(entry.id);
            // The duplicate test comes before parsing, so a repeated key with a bad value is
            // DuplicateKey.
            if (seenColors[index]) return Fail(SkinError::DuplicateKey, number);
            const std::optional<Rgb> color = ParseColor(value);
            if (!color) return Fail(SkinError::BadValue, number);
            seenColors[index] = true;
            skin.colors[index] = *color;
        }
        for (const MetricName& entry : kMetricNames) {
            if (entry.key != key) continue;
            const size_t index = static_cast<size_t>(entry.id);
            if (seenMetrics[index]) return Fail(SkinError::DuplicateKey, number);
            const std::optional<int> metric = ParseMetric(value, entry.min, entry.max);
            if (!metric) return Fail(SkinError::BadValue, number);
            seenMetrics[index] = true;
            skin.metrics[index] = *metric;
        }
    }

    if (!ended) return Fail(SkinError::MissingEnd, 0);
    if (!seenColors.all() || !seenMetrics.all()) return Fail(SkinError::MissingKey, 0);
    return ParseResult{std::move(skin), SkinError::None, 0};
}

}  // namespace skin
