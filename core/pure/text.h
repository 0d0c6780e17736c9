// Text primitives: pure functions over byte strings in the ANSI code page.
//
// A Text holds no zero byte; a ByteString may hold any bytes. Positions are 1-based byte positions.
// FindText, ReplaceText and LowerText step over double-byte characters: every byte with its high bit set
// is taken with the byte after it as one unit, counted from where the walk starts. No code page is
// consulted.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using Text = std::string;
using ByteString = std::string;

// Whether texts match only with the same letter case. Where case is ignored, only ASCII A-Z/a-z fold.
enum class LetterCase { Matters, Ignored };

int32_t TextLength(std::string_view text);

template <typename... Parts>
Text JoinText(std::string_view first, Parts&&... rest) {
    Text joined(first);
    (joined.append(std::string_view(rest)), ...);
    return joined;
}

// -1, 0 or 1, comparing bytes as unsigned values; a proper prefix compares lower.
int CompareText(std::string_view a, std::string_view b);

// The 1-based position of find in text, or -1. A start of 0, 1 or below means the first byte.
int32_t FindText(std::string_view text, std::string_view find, int32_t start = 1,
                 LetterCase letterCase = LetterCase::Matters);

// Replaces find by replacement from start on; an omitted count replaces every occurrence.
Text ReplaceText(std::string_view text, std::string_view find, std::string_view replacement,
                 std::optional<int32_t> start, std::optional<int32_t> count, LetterCase letterCase);

Text MidText(std::string_view text, int32_t start, int32_t count);
Text LeftText(std::string_view text, int32_t count);
Text RightText(std::string_view text, int32_t count);
Text LowerText(std::string_view text);

// Leading blanks, an optional sign and decimal digits; full-width forms count as their ASCII
// counterparts; the value wraps modulo 2^32.
int32_t TextToInteger(std::string_view text);

// "%.13g": plain decimal digits for every integer of magnitude below 10^13.
Text NumberToText(double value);

// The value as 16 hexadecimal digits, small letters, leading zeros kept.
Text HexDigits(uint64_t value);

// The bytes up to the first zero byte.
Text BytesToText(std::string_view bytes);

// The index of the last backslash that is not the second byte of a double-byte character, or npos.
// By default every byte of 0x80 or more leads a pair, as in the launcher's own GBK texts; a text that came
// from the system (a path above all) is walked by the rule of the system's ANSI code page, which the caller
// passes: under code page 1252 or UTF-8 no byte leads a pair, and "Café\" keeps its backslash.
// A text that ends right after a lead byte ends the search there.
using LeadBytePredicate = bool (*)(unsigned char);
bool HighBitLeadByte(unsigned char byte);
std::size_t LastBackslashIndex(std::string_view text, LeadBytePredicate isLeadByte = HighBitLeadByte);

// The text's first bytes, at most limit of them, never half a character: a lead byte goes with the byte after
// it, or both stay out.
std::string_view WholeCharactersUpTo(std::string_view text, std::size_t limit, LeadBytePredicate isLeadByte);
