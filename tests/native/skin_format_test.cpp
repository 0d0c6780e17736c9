/*
 * Checks the skin text parser against the numbered skin files and against malformed copies of skin
 * 2's text. Helpers build those copies: WithLine swaps or drops one line, WithCrLf turns each line
 * feed into CR LF, and NameIn reads the name line's value. The file tests check that all 33 skins
 * parse with distinct names and colour schemes and that each text-and-background pair meets a
 * contrast minimum computed by Luminance and Contrast. The format tests feed variants to Parse or
 * ParseSkin and compare the error kind, the reported line and which field each key fills.
 */
#include "skin/pure/skin_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>
#include <tuple>

#include "tests/support/skin_files.h"

namespace {

using skin::ButtonState;
using skin::ColorKey;
using skin::MetricKey;
using skin::Rgb;
using skin::SkinError;

// The launcher's own skin serves as the known-good text the malformed cases are made from.
std::string GoodSkin() { return SkinFileNumber(2).bytes; }

// The text with the first line that starts with `linePrefix` replaced (or removed when `line` is empty).
std::string WithLine(std::string text, const std::string& linePrefix, const std::string& line) {
    // Searching for a line feed followed by the prefix means a match always starts a line, and the
    // text's first line can never be matched.
    const size_t at = text.find("\n" + linePrefix);
    // A missing prefix fails the test, but the text comes back unchanged so the calling case still
    // runs.
    EXPECT_NE(at, std::string::npos) << linePrefix;
    if (at == std::string::npos) return text;
    // end is the line feed closing the matched line; if there is none it is npos, and replace then
    // takes everything to the end of the string.
    const size_t end = text.find('\n', at + 1);
    // Replacing end - at bytes from at + 1 removes the line together with its line feed; a
    // non-empty replacement gets a line feed of its own.
    text.replace(at + 1, end - at, line.empty() ? "" : line + "\n");
    return text;
}

// The value of the skin's "name" line; empty when it has none.
std::string NameIn(const std::string& text) {
    const size_t at = text.find("\nname = ");
    if (at == std::string::npos) return "";
    // 8 is the length of the searched "\nname = ", so from is the first byte of the value.
    const size_t from = at + 8;
    // With no line feed after the value, find gives npos and substr takes the rest of the text.
    return text.substr(from, text.find('\n', from) - from);
}

std::string WithCrLf(const std::string& text) {
    std::string out;
    for (char c : text) {
        // Every line feed gets a CR before it, so "a\nb\n" becomes "a\r\nb\r\n".
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

double Luminance(Rgb color) {
    auto channel = [](uint8_t value) {
        // Each channel is scaled to 0..1 and linearised: 0 gives 0 and 255 gives exactly 1.
        const double v = value / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // Green weighs most: pure white comes to 1 and pure black to 0.
    return 0.2126 * channel(color.r) + 0.7152 * channel(color.g) + 0.0722 * channel(color.b);
}

double Contrast(Rgb a, Rgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    // The lighter luminance goes on top, so argument order does not matter; white on black gives
    // 1.05 / 0.05 = 21, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(SkinFilesTest, ThirtyThreeNumberedSkinsAllParseAndLookDifferent) {
    const std::vector<SkinFile> files = AllSkinFiles();
    ASSERT_EQ(files.size(), 33u);
    std::set<std::string> names;
    std::set<std::tuple<int, int, int>> schemes;
    for (size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(files[i].fileName);
        // Files must come numbered 1 to 33 with no gaps, in the order AllSkinFiles returns them.
        EXPECT_EQ(files[i].number, static_cast<int>(i) + 1);
        const skin::ParseResult parsed = Parse(files[i].bytes);
        // A skin that fails to parse ends the whole test here, since the later checks dereference
        // parsed.skin.
        ASSERT_TRUE(parsed.skin) << "error " << static_cast<int>(parsed.error) << " on line " << parsed.line;
        EXPECT_FALSE(NameIn(files[i].bytes).empty());
        names.insert(NameIn(files[i].bytes));
        auto packed = [&](ColorKey key) {
            const Rgb c = parsed.skin->Color(key);
            // Packs the colour as 0xRRGGBB so three colours fit a tuple key.
            return c.r << 16 | c.g << 8 | c.b;
        };
        schemes.insert({packed(ColorKey::WindowBackground), packed(ColorKey::CaptionActive),
                        packed(ColorKey::ButtonNormalFace)});
    }
    // Set sizes equal to the file count mean no two skins share a name, or all three of the chosen
    // colours.
    EXPECT_EQ(names.size(), 33u);
    EXPECT_EQ(schemes.size(), 33u);
}

// WCAG contrast: 4.5 for text people must read, 3 for the inactive caption and for borders that carry
// the focus, 2 for disabled text, which is meant to recede.
TEST(SkinFilesTest, TextAndFocusAreLegibleInEverySkin) {
    struct Pair {
        ColorKey foreground, background;
        double minimum;
    };
    const Pair pairs[] = {
        {ColorKey::LabelText, ColorKey::WindowBackground, 4.5},
        {ColorKey::CaptionActiveText, ColorKey::CaptionActive, 4.5},
        {ColorKey::CaptionInactiveText, ColorKey::CaptionInactive, 3.0},
        {ColorKey::CloseGlyph, ColorKey::CloseHot, 3.0},
        {ColorKey::ButtonNormalText, ColorKey::ButtonNormalFace, 4.5},
        {ColorKey::ButtonHotText, ColorKey::ButtonHotFace, 4.5},
        {ColorKey::ButtonPressedText, ColorKey::ButtonPressedFace, 4.5},
        {ColorKey::ButtonFocusedText, ColorKey::ButtonFocusedFace, 4.5},
        {ColorKey::ButtonDisabledText, ColorKey::ButtonDisabledFace, 2.0},
        {ColorKey::ButtonFocusedBorder, ColorKey::ButtonFocusedFace, 3.0},
        {ColorKey::EditText, ColorKey::EditBackground, 4.5},
        {ColorKey::EditFocusBorder, ColorKey::EditBackground, 3.0},
    };
    for (const SkinFile& file : AllSkinFiles()) {
        const skin::ParseResult parsed = Parse(file.bytes);
        ASSERT_TRUE(parsed.skin) << file.fileName;
        for (const Pair& pair : pairs) {
            // Each pair is checked in every skin with EXPECT, so one run lists every failing skin
            // and pair together.
            EXPECT_GE(Contrast(parsed.skin->Color(pair.foreground), parsed.skin->Color(pair.background)),
                      pair.minimum)
                << file.fileName << ": colour " << static_cast<int>(pair.foreground) << " on "
                << static_cast<int>(pair.background);
        }
    }
}

TEST(SkinFormatTest, AcceptsLayoutVariationsAndSkipsUnknownKeys) {
    const std::string good = GoodSkin();
    const std::pair<const char*, std::string> variants[] = {
        {"CR LF line ends", WithCrLf(good)},
        {"blanks and tabs around =", WithLine(good, "label.text", " \tlabel.text\t=  #1d2b3a\t ")},
        {"indented comment", WithLine(good, "label.text", "label.text = #1D2B3A\n    # indented")},
        {"unknown key, any value", WithLine(good, "label.text", "label.text = #1D2B3A\nlabel.shadow = soft, 2px")},
        {"no name", WithLine(good, "name", "")},
        {"name in GBK", WithLine(good, "name", "name = \xBA\xA3\xB8\xDB")},
    };
    // Every variant must still give label.text the value 1D2B3A; the second variant writes it in
    // lower case, so hex digits are read either way.
    for (const auto& [description, text] : variants) {
        const skin::ParseResult parsed = Parse(text);
        ASSERT_TRUE(parsed.skin) << description << ": error " << static_cast<int>(parsed.error) << " line "
                                 << parsed.line;
        EXPECT_EQ(parsed.skin->Color(ColorKey::LabelText), (Rgb{0x1D, 0x2B, 0x3A})) << description;
    }
}

TEST(SkinFormatTest, RefusesMalformedSkinsForTheRightReason) {
    const std::string good = GoodSkin();
    // Two bytes of "# " plus kMaxLineBytes of x make a comment line longer than the limit.
    const std::string overlong = "# " + std::string(skin::kMaxLineBytes, 'x');
    struct Case {
        const char* description;
        std::string text;
        SkinError error;
    };
    // The substr(7) cases drop the good skin's first seven bytes, so only the opening line differs
    // from a skin that parses.
    const Case cases[] = {
        {"other magic", ".SHX 1\n" + good.substr(7), SkinError::BadMagic},
        {"magic in lower case", ".she 1\n" + good.substr(7), SkinError::BadMagic},
        {"newer version", ".SHE 2\n" + good.substr(7), SkinError::BadVersion},
        {"no blank before version", ".SHE1\n" + good.substr(7), SkinError::BadVersion},
        {"trailing blank after version", ".SHE 1 \n" + good.substr(7), SkinError::BadVersion},
        {"magic line without line feed", ".SHE 1", SkinError::Unterminated},
        {"colour with five digits", WithLine(good, "label.text", "label.text = #1D2B3"), SkinError::BadValue},
        {"colour with seven digits", WithLine(good, "label.text", "label.text = #1D2B3A0"), SkinError::BadValue},
        {"colour without #", WithLine(good, "label.text", "label.text = 1D2B3A"), SkinError::BadValue},
        {"colour with a non-hex digit", WithLine(good, "label.text", "label.text = #1D2G3A"), SkinError::BadValue},
        {"colour by name", WithLine(good, "label.text", "label.text = black"), SkinError::BadValue},
        {"radius over 12", WithLine(good, "button.radius", "button.radius = 13"), SkinError::BadValue},
        {"negative radius", WithLine(good, "button.radius", "button.radius = -1"), SkinError::BadValue},
        {"radius with a unit", WithLine(good, "button.radius", "button.radius = 4px"), SkinError::BadValue},
        {"border width 0", WithLine(good, "button.border.width", "button.border.width = 0"), SkinError::BadValue},
        {"bold as a word", WithLine(good, "caption.bold", "caption.bold = yes"), SkinError::BadValue},
        {"huge number", WithLine(good, "button.radius", "button.radius = 99999999999"), SkinError::BadValue},
        {"name over 64 bytes", WithLine(good, "name", "name = " + std::string(65, 'n')), SkinError::BadValue},
        {"line without =", WithLine(good, "label.text", "label.text #1D2B3A"), SkinError::BadLine},
        {"key in upper case", WithLine(good, "label.text", "Label.Text = #1D2B3A"), SkinError::BadLine},
        {"blank in key", WithLine(good, "label.text", "label text = #1D2B3A"), SkinError::BadLine},
        {"empty value", WithLine(good, "label.text", "label.text ="), SkinError::BadLine},
        {"empty key", WithLine(good, "label.text", "= #1D2B3A"), SkinError::BadLine},
        {"NUL byte", WithLine(good, "label.text", std::string("label.text = #1D2B3A\0", 21)), SkinError::BadLine},
        {"lone CR inside a line", WithLine(good, "label.text", "label.text = #1D2B3A\rx"), SkinError::BadLine},
        {"overlong comment", WithLine(good, "label.text", "label.text = #1D2B3A\n" + overlong),
         SkinError::BadLine},
        {"colour given twice", WithLine(good, "label.text", "label.text = #1D2B3A\nlabel.text = #1D2B3A"),
         SkinError::DuplicateKey},
        {"metric given twice", WithLine(good, "button.radius", "button.radius = 5\nbutton.radius = 5"),
         SkinError::DuplicateKey},
        {"name given twice", WithLine(good, "name", "name = a\nname = b"), SkinError::DuplicateKey},
        {"comment after end", good + "# more\n", SkinError::TextAfterEnd},
        {"blank line after end", good + "\n", SkinError::TextAfterEnd},
        {"no end", WithLine(good, "end", ""), SkinError::MissingEnd},
        {"too large",
         WithLine(
             good, "label.text",
             "label.text = #1D2B3A\n" +
                 [] {
                     std::string filler;
                     while (filler.size() <= skin::kMaxSkinBytes) filler += "# filler\n";
                     return filler;
                 }()),
         SkinError::TooLarge},
    };
    for (const Case& c : cases) {
        const skin::ParseResult parsed = Parse(c.text);
        // EXPECT rather than ASSERT lets every case report in one run.
        EXPECT_FALSE(parsed.skin) << c.description;
        EXPECT_EQ(parsed.error, c.error) << c.description;
    }
}

TEST(SkinFormatTest, ErrorsNameTheLine) {
    const skin::ParseResult parsed = Parse(".SHE 1\n# first\nname = x\nbutton.radius = 20\n");
    EXPECT_EQ(parsed.error, SkinError::BadValue);
    EXPECT_EQ(parsed.line, 4);
}

TEST(SkinFormatTest, RefusesNullAndEmptyInput) {
    // A null pointer with a nonzero length and a real buffer with length 0 both fail as BadMagic.
    EXPECT_EQ(skin::ParseSkin(nullptr, 100).error, SkinError::BadMagic);
    const unsigned char empty[1] = {0};
    EXPECT_EQ(skin::ParseSkin(empty, 0).error, SkinError::BadMagic);
}

TEST(SkinFormatTest, EveryColourAndMetricIsRequired) {
    const std::string good = GoodSkin();
    std::istringstream lines(good);
    std::string line;
    int keys = 0;
    while (std::getline(lines, line)) {
        const size_t equals = line.find(" = ");
        // Lines with " = " count as keys unless they are comments or the optional name.
        if (equals == std::string::npos || line.starts_with("#") || line.starts_with("name ")) continue;
        ++keys;
        // Dropping any one key line must give MissingKey, not a different error.
        const skin::ParseResult parsed = Parse(WithLine(good, line, ""));
        EXPECT_EQ(parsed.error, SkinError::MissingKey) << "without " << line;
    }
    // The count matching the total of colour and metric keys means the good skin has one line per
    // key.
    EXPECT_EQ(keys, static_cast<int>(ColorKey::Count) + static_cast<int>(MetricKey::Count));
}

// The caller may hand over a buffer that was cut anywhere; no prefix of a good skin is a good skin.
TEST(SkinFormatTest, EveryCutShortCopyIsRefused) {
    // Both the LF and the CR LF form are cut, since each line end is a different place where a
    // prefix could stop.
    for (const std::string& good : {GoodSkin(), WithCrLf(GoodSkin())}) {
        ASSERT_TRUE(Parse(good).skin);
        for (size_t length = 0; length < good.size(); ++length) {
            const skin::ParseResult parsed =
                skin::ParseSkin(reinterpret_cast<const unsigned char*>(good.data()), length);
            EXPECT_FALSE(parsed.skin) << "cut at " << length;
        }
    }
}

// Every colour gets a value of its own, so a key filed under the wrong field shows as a mismatch.
TEST(SkinFormatTest, EachKeyFillsItsOwnField) {
    std::istringstream lines(GoodSkin());
    std::string line, text;
    int next = 1;
    while (std::getline(lines, line)) {
        const size_t hash = line.find(" = #");
        if (hash != std::string::npos) {
            char value[8];
            // The n-th colour line gets red n, green 3n mod 256 and blue 7, so the third becomes
            // #030907; reds stay distinct while there are fewer than 256 colours.
            std::snprintf(value, sizeof(value), "#%02X%02X%02X", next, next * 3 % 256, 7);
            // hash + 3 keeps the key and " = ", and the new value brings its own "#".
            line = line.substr(0, hash + 3) + value;
            ++next;
        }
        text += line + "\n";
    }
    const skin::ParseResult parsed = Parse(text);
    ASSERT_TRUE(parsed.skin);
    std::set<int> distinct;
    // Only red is collected; ColorKey::Count distinct reds means no field was filled twice or left
    // at a value another key also wrote.
    for (const Rgb& color : parsed.skin->colors) distinct.insert(color.r);
    EXPECT_EQ(distinct.size(), static_cast<size_t>(ColorKey::Count));

    // The red channel written for a key: two hex digits after "\nkey = #".
    auto valueOf = [&](const std::string& key) {
        const size_t at = text.find("\n" + key + " = #");
        // at is the line feed, so the first hex digit lies at at + 1 + key.size() + 4, the 4 being
        // " = #".
        return std::stoi(text.substr(at + key.size() + 5, 2), nullptr, 16);
    };
    const skin::Skin& s = *parsed.skin;
    EXPECT_EQ(s.Color(ColorKey::WindowBackground).r, valueOf("window.background"));
    EXPECT_EQ(s.Color(ColorKey::CaptionInactiveText).r, valueOf("caption.inactive.text"));
    EXPECT_EQ(s.Color(ColorKey::EditFocusBorder).r, valueOf("edit.focus.border"));
    const char* states[] = {"normal", "hot", "pressed", "focused", "disabled"};
    for (int state = 0; state < 5; ++state) {
        // Indexes 0 to 4 are paired with the names in states, so this relies on ButtonState
        // numbering its values in that order.
        const skin::ButtonColors colors = s.Button(static_cast<ButtonState>(state));
        const std::string prefix = std::string("button.") + states[state];
        EXPECT_EQ(colors.face.r, valueOf(prefix + ".face")) << prefix;
        EXPECT_EQ(colors.border.r, valueOf(prefix + ".border")) << prefix;
        EXPECT_EQ(colors.text.r, valueOf(prefix + ".text")) << prefix;
    }
    // Metric lines have no " = #" and pass through unchanged, so they keep skin 2's own values.
    EXPECT_EQ(s.Metric(MetricKey::ButtonRadius), 5);
    EXPECT_EQ(s.Metric(MetricKey::ButtonBorderWidth), 1);
    EXPECT_EQ(s.Metric(MetricKey::CaptionAccentHeight), 2);
    EXPECT_EQ(s.Metric(MetricKey::CaptionBold), 1);
}

}  // namespace
