#include "core/pure/text.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct FindCase {
    std::string text, find;
    int32_t start;
    LetterCase letterCase;
    int32_t expected;
};

TEST(FindText, PositionsStartsAndDoubleByteStepping) {
    using enum LetterCase;
    const FindCase cases[] = {
        {"<id>1</id>", "</id>", 0, Matters, 6},
        {"<id>1</id>", "</id>", 1, Matters, 6},
        {"<id>1</id>", "</id>", 6, Matters, 6},
        {"<id>1</id>", "</id>", -5, Matters, 6},
        {"<id>1</id>", "</id>", 7, Matters, -1},
        {"<id>1</id>", "</id>", 11, Matters, -1},
        {"abcdef", "", 5, Matters, 1},
        {"abcdef", "", 7, Matters, -1},
        {"", "", 1, Matters, -1},
        {"", "a", 1, Matters, -1},
        {"\xB0<id>", "<id>", 1, Matters, -1},
        {"\xB0<id>", "<id>", 2, Matters, 2},
        {"<ID>", "<id>", 1, Ignored, 1},
        {"<ID>", "<id>", 1, Matters, -1},
        {"\xA3\xC1", "\xA3\xE1", 1, Ignored, -1},  // full-width A and a never fold
        {"ab", "abc", 1, Matters, -1},
        {"x", "x", INT_MIN, Matters, 1},
        {"\xB0\xB0<id><id>", "<id>", 1, Matters, 3},
        {"\x80<id>", "<id>", 1, Matters, -1},  // 0x80 has its high bit set: it leads a pair too
        {"\xFF<id>", "<id>", 1, Matters, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FindText(c.text, c.find, c.start, c.letterCase), c.expected)
            << "text=" << c.text << " find=" << c.find << " start=" << c.start;
    }
}

// Wherever a double-byte character stands before a match, at every offset of an eight-byte block and of the
// next, the walk steps over it whole: a byte that only looks like a match inside it is no match, and one right
// after it is. (0x41 is "A".)
TEST(FindText, DoubleByteCharacterAtEveryOffsetBeforeAMatch) {
    for (int32_t offset = 0; offset < 16; ++offset) {
        const std::string before(static_cast<std::size_t>(offset), 'x');
        EXPECT_EQ(FindText(before + "\xB0\x41-A", "A"), offset + 4) << "trail byte A at offset " << offset + 1;
        EXPECT_EQ(FindText(before + "\xD6\xD0\x41", "A"), offset + 3) << "character at offset " << offset;
        EXPECT_EQ(ReplaceText(before + "\xB0\x41-A", "A", "b", std::nullopt, std::nullopt, LetterCase::Matters),
                  before + "\xB0\x41-b")
            << offset;
    }
}

struct ReplaceCase {
    std::string text, find, replacement;
    std::optional<int32_t> start, count;
    LetterCase letterCase;
    std::string expected;
};

TEST(ReplaceText, CountsStartsCaseAndPairs) {
    using enum LetterCase;
    const ReplaceCase cases[] = {
        {"a-a-a", "a", "b", std::nullopt, std::nullopt, Matters, "b-b-b"},
        {"a-a-a", "a", "b", std::nullopt, 1, Matters, "b-a-a"},
        {"a-a-a", "a", "b", std::nullopt, 0, Matters, "a-a-a"},
        {"a-a-a", "a", "b", 6, std::nullopt, Matters, "a-a-a"},
        {"a-a-a", "", "b", std::nullopt, std::nullopt, Matters, "a-a-a"},
        {"", "a", "b", std::nullopt, std::nullopt, Matters, ""},
        {"aaaa", "aa", "a", 3, std::nullopt, Matters, "aaa"},            // first two bytes copied as they are
        {"aaa", "aa", "b", std::nullopt, std::nullopt, Matters, "ba"},   // no overlapping matches
        {"aa", "a", "aa", std::nullopt, std::nullopt, Matters, "aaaa"},  // a replacement is not searched again
        {"Tavrik.EXE", "tavrik.exe", "", std::nullopt, std::nullopt, Ignored, ""},
        {"Tavrik.EXE", "tavrik.exe", "", std::nullopt, std::nullopt, Matters, "Tavrik.EXE"},
        {"\xB0<id>x", "<id>", "", std::nullopt, std::nullopt, Matters, "\xB0<id>x"},
        {"\xB0<id>x", "<id>", "", 2, std::nullopt, Matters, "\xB0x"},
        {"ab\xB0", "\xB0", "c", std::nullopt, std::nullopt, Matters, "abc"},  // a lead byte cut short at the end
        {"a-a-a", "a", "", -3, -1, Matters, "--"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReplaceText(c.text, c.find, c.replacement, c.start, c.count, c.letterCase), c.expected)
            << "text=" << c.text << " find=" << c.find;
    }
}

TEST(SliceText, MidLeftRightAtTheEdges) {
    EXPECT_EQ(MidText("hello", 0, 3), "");
    EXPECT_EQ(MidText("hello", 2, 0), "");
    EXPECT_EQ(MidText("hello", 5, 5), "o");
    EXPECT_EQ(MidText("hello", 6, 1), "");
    EXPECT_EQ(MidText("hello", 2, 3), "ell");
    EXPECT_EQ(MidText("hello", 2, INT_MAX), "ello");
    EXPECT_EQ(LeftText("hello", 11), "hello");
    EXPECT_EQ(LeftText("hello", 0), "");
    EXPECT_EQ(LeftText("hello", -1), "");
    EXPECT_EQ(LeftText("hello", 2), "he");
    EXPECT_EQ(RightText("hello", 2), "lo");
    EXPECT_EQ(RightText("hello", 9), "hello");
    EXPECT_EQ(RightText("hello", -2), "");
    EXPECT_EQ(RightText("\xB0\x5C", 1), "\x5C");  // may cut a double-byte character
}

TEST(CompareAndLength, UnsignedBytesAndPrefixes) {
    EXPECT_EQ(CompareText("abc", "abc"), 0);
    EXPECT_EQ(CompareText("ab", "abc"), -1);
    EXPECT_EQ(CompareText("abc", "ab"), 1);
    EXPECT_EQ(CompareText("a", "\xB0"), -1);  // bytes compare as unsigned
    EXPECT_EQ(CompareText("", ""), 0);
    EXPECT_EQ(TextLength(""), 0);
    EXPECT_EQ(TextLength("\xB1\xE0x"), 3);
    EXPECT_EQ(JoinText("a", "", "bc", std::string("d")), "abcd");
}

TEST(LowerText, FoldsAsciiOnlyAndSkipsTrailBytes) {
    EXPECT_EQ(LowerText("TaVRIK.EXE"), "tavrik.exe");
    EXPECT_EQ(LowerText("\x81\x41Z"), "\x81\x41z");
    EXPECT_EQ(LowerText("\x80\x41Z"), "\x80\x41z");
    EXPECT_EQ(LowerText("\xA3\xC1"), "\xA3\xC1");
    EXPECT_EQ(LowerText("A\xB0"), "a\xB0");
    EXPECT_EQ(LowerText("@[`{"), "@[`{");
}

TEST(TextToInteger, ExamplesWrapAndFullWidth) {
    const std::pair<std::string, int32_t> cases[] = {
        {"12abc", 12},
        {" 7", 7},
        {"-3", -3},
        {"+4", 4},
        {"3.9", 3},
        {"", 0},
        {"abc", 0},
        {"\xA3\xB1\xA3\xB2", 12},  // full-width 1 and 2
        {"\xA1\xA1"
         "5",
         5},
        {"\xA3\xAD"
         "8",
         -8},  // ideographic space, full-width minus
        {"2147483647", 2147483647},
        {"2147483648", INT_MIN},
        {"4294967297", 1},
        {"\t\r\n 9", 9},
        {"- 3", 0},
        {"\xB0", 0},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(TextToInteger(text), expected) << text;
}

TEST(NumberToText, PlainDigits) {
    EXPECT_EQ(NumberToText(2147483648.0), "2147483648");
    EXPECT_EQ(NumberToText(-2147483647.0), "-2147483647");
    EXPECT_EQ(NumberToText(0.0), "0");
    EXPECT_EQ(NumberToText(9999999999999.0), "9999999999999");
    EXPECT_EQ(NumberToText(1e13), "1e+13");
}

// Kept originals already on disk are named with these digits: their order and letters never change.
TEST(HexDigits, SixteenSmallDigitsMostSignificantFirst) {
    EXPECT_EQ(HexDigits(0x3f9a01c26be4d2e7ull), "3f9a01c26be4d2e7");
    EXPECT_EQ(HexDigits(0), "0000000000000000");
    EXPECT_EQ(HexDigits(UINT64_MAX), "ffffffffffffffff");
}

TEST(BytesAndText, StopAtZeroByte) {
    EXPECT_EQ(BytesToText(std::string("A\0B", 3)), "A");
    EXPECT_EQ(BytesToText(""), "");
    EXPECT_EQ(BytesToText("AB"), "AB");
}

TEST(WholeCharactersUpTo, NeverCutsACharacter) {
    const struct {
        std::string text;
        std::size_t limit;
        std::string expected;
    } cases[] = {
        {"abcdef", 4, "abcd"},         {"ab", 4, "ab"},
        {"a\xCC\xC6", 2, "a"},                             // the pair would end past the limit: both stay out
        {"a\xCC\xC6", 3, "a\xCC\xC6"}, {"a\xCC", 4, "a"},  // a lead byte cut short at the end
        {"\xCC\xC6", 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WholeCharactersUpTo(c.text, c.limit, HighBitLeadByte), c.expected) << c.text;
    EXPECT_EQ(WholeCharactersUpTo("a\xE9z", 2, [](unsigned char) { return false; }), "a\xE9");  // 1252: no pairs
}

TEST(LastBackslashIndex, StepsOverDoubleByteCharacters) {
    EXPECT_EQ(LastBackslashIndex("D:\\a\\b"), 4u);
    EXPECT_EQ(LastBackslashIndex("name"), std::string_view::npos);
    EXPECT_EQ(LastBackslashIndex("D:\\\xB1\x5C"), 2u);  // 0x5C trail byte is no backslash
    EXPECT_EQ(LastBackslashIndex("a\\\xB1"), 1u);
    EXPECT_EQ(LastBackslashIndex("a\\b\\"), 3u);
}

}  // namespace
