/*
 * Implements the byte-string primitives declared in text.h. Searching walks double-byte characters
 * from a 1-based start: NextCandidate finds raw byte matches, WalkTo advances by whole characters
 * to a candidate, and NextMatch keeps only candidates the walk lands on exactly. FindText and
 * ReplaceText share that walk, and LowerText and FoldFullWidth pair bytes by the same high-bit
 * rule. The caller's lead-byte predicate is consulted only by LastBackslashIndex and
 * WholeCharactersUpTo.
 */
#include "core/pure/text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

bool IsHighBit(unsigned char byte) { return (byte & 0x80) != 0; }

// Adding 0x20 maps 'A'..'Z' onto 'a'..'z'; every other byte, high ones included, comes back
// unchanged.
unsigned char FoldAscii(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') ? static_cast<unsigned char>(byte + 0x20) : byte;
}

// Precondition: at + find.size() <= text.size(); the bytes are read unchecked.
bool MatchesAt(std::string_view text, std::size_t at, std::string_view find, LetterCase letterCase) {
    for (std::size_t k = 0; k < find.size(); ++k) {
        auto a = static_cast<unsigned char>(text[at + k]);
        auto b = static_cast<unsigned char>(find[k]);
        if (letterCase == LetterCase::Ignored ? FoldAscii(a) != FoldAscii(b) : a != b) return false;
    }
    return true;
}

// The step of a double-byte walk at index i, never past the end of the text.
std::size_t StepAt(std::string_view text, std::size_t i) {
    // At the last byte a high-bit byte's step shrinks to 1, so a walk ends exactly at the text's
    // size.
    std::size_t step = IsHighBit(static_cast<unsigned char>(text[i])) ? 2 : 1;
    return std::min(step, text.size() - i);
}

// 0-based walk start from a 1-based start position; 0 and negative positions mean the first byte.
std::size_t WalkStart(int32_t start) {
    // Widening to 64 bits keeps start - 1 from overflowing at the smallest int32_t; a start of 0
    // gives -1, clamped to index 0.
    int64_t s = static_cast<int64_t>(start) - 1;
    return s < 0 ? 0 : static_cast<std::size_t>(s);
}

// The first character start at or after target, walking from the character start i. Runs of eight
// single-byte characters are passed in one step.
std::size_t WalkTo(std::string_view text, std::size_t i, std::size_t target) {
    while (i < target) {
        uint64_t eight = 0;
        // Eight bytes with no high bit set are eight single-byte characters, so jumping over them
        // keeps i on a character start; the jump is only taken when at least eight bytes lie
        // before target, so it never passes target.
        if (target - i >= 8) {
            std::memcpy(&eight, text.data() + i, 8);
            if ((eight & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        // A pair's step can land one byte past target; target was then a trail byte.
        i += StepAt(text, i);
    }
    return i;
}

// The first place at or after `from` where find's bytes stand, whether or not a character starts there.
std::size_t NextCandidate(std::string_view text, std::size_t from, std::string_view find, LetterCase letterCase) {
    if (letterCase == LetterCase::Matters) return text.find(find, from);
    const auto first = static_cast<unsigned char>(find[0]);
    // A non-letter first byte can be located with find, while a letter's match may start with
    // either case, so each position is tried. find must not be empty: its first byte is read.
    const bool letter = FoldAscii(first) != first || (first >= 'a' && first <= 'z');
    // The loop stops once fewer than find.size() bytes remain, which also keeps MatchesAt inside
    // the text.
    for (std::size_t p = from; text.size() - p >= find.size(); ++p) {
        if (!letter) {
            p = text.find(static_cast<char>(first), p);
            if (p == std::string_view::npos || text.size() - p < find.size()) break;
        }
        if (MatchesAt(text, p, find, LetterCase::Ignored)) return p;
    }
    return std::string_view::npos;
}

// The first match that begins at a character start, walking from the character start i.
std::size_t NextMatch(std::string_view text, std::size_t i, std::string_view find, LetterCase letterCase) {
    while (i < text.size()) {
        std::size_t candidate = NextCandidate(text, i, find, letterCase);
        if (candidate == std::string_view::npos) break;
        // Example: in the bytes 0x81 'a' 'b', "ab" stands at index 1, but the walk goes from 0 to
        // 2; the search resumes at 2 and finds nothing, so "ab" does not match there.
        i = WalkTo(text, i, candidate);
        if (i == candidate) return candidate;
    }
    return std::string_view::npos;
}

}  // namespace

bool HighBitLeadByte(unsigned char byte) { return IsHighBit(byte); }

int32_t TextLength(std::string_view text) { return static_cast<int32_t>(text.size()); }

int CompareText(std::string_view a, std::string_view b) {
    std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        auto x = static_cast<unsigned char>(a[i]);
        auto y = static_cast<unsigned char>(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

int32_t FindText(std::string_view text, std::string_view find, int32_t start, LetterCase letterCase) {
    std::size_t i = WalkStart(start);
    // A start at or past the end gives -1 before an empty find is considered.
    if (i >= text.size()) return -1;
    if (find.empty()) return 1;
    std::size_t match = NextMatch(text, i, find, letterCase);
    return match == std::string_view::npos ? -1 : static_cast<int32_t>(match + 1);
}

Text ReplaceText(std::string_view text, std::string_view find, std::string_view replacement,
                 std::optional<int32_t> start, std::optional<int32_t> count, LetterCase letterCase) {
    std::size_t i = WalkStart(start.value_or(1));
    if (text.empty() || find.empty() || i >= text.size() || count == 0) return Text(text);

    // Bytes before start are copied untouched, and start is taken as a character start.
    Text result(text.substr(0, i));
    int64_t made = 0;
    for (std::size_t match; (match = NextMatch(text, i, find, letterCase)) != std::string_view::npos;) {
        result.append(text.substr(i, match - i)).append(replacement);
        // Resuming right after a match keeps matches from overlapping: "aaa" with find "aa" is
        // replaced once.
        i = match + find.size();
        // count is checked after each replacement: a count of 2 turns "a,a,a" with "a" replaced by
        // "b" into "b,b,a".
        if (count && ++made == *count) break;
    }
    result.append(text.substr(i));
    return result;
}

Text MidText(std::string_view text, int32_t start, int32_t count) {
    // s is 0-based and cut by bytes, not characters; substr clamps count, so MidText("abc", 2, 9)
    // gives "bc".
    int64_t s = static_cast<int64_t>(start) - 1;
    if (s < 0 || s >= static_cast<int64_t>(text.size()) || count <= 0) return Text();
    return Text(text.substr(static_cast<std::size_t>(s), static_cast<std::size_t>(count)));
}

Text LeftText(std::string_view text, int32_t count) {
    if (count <= 0) return Text();
    return Text(text.substr(0, static_cast<std::size_t>(count)));
}

Text RightText(std::string_view text, int32_t count) {
    if (count <= 0) return Text();
    // n clamps count to the text's size, so the start of the substring never underflows.
    std::size_t n = std::min(text.size(), static_cast<std::size_t>(count));
    return Text(text.substr(text.size() - n));
}

Text LowerText(std::string_view text) {
    Text lowered;
    lowered.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        // A high-bit byte is copied with its trail byte, so a trail byte in A-Z is never folded.
        if (IsHighBit(byte)) {
            std::size_t step = StepAt(text, i);
            lowered.append(text.substr(i, step));
            i += step;
        } else {
            lowered.push_back(static_cast<char>(FoldAscii(byte)));
            ++i;
        }
    }
    return lowered;
}

namespace {

// Full-width digits, signs, letters and the ideographic space become their ASCII forms.
Text FoldFullWidth(std::string_view text) {
    Text folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        // A single-byte character, or a high-bit byte at the very end, passes through alone.
        if (!IsHighBit(lead) || i + 1 >= text.size()) {
            folded.push_back(text[i]);
            ++i;
            continue;
        }
        auto trail = static_cast<unsigned char>(text[i + 1]);
        // In the 0xA3 row the trail byte minus 0x80 is written; every pair not listed is copied
        // unchanged.
        if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE) {
            folded.push_back(static_cast<char>(trail - 0x80));
        } else if (lead == 0xA1 && trail == 0xA1) {
            folded.push_back(' ');
        } else if (lead == 0xA1 && trail == 0xAB) {
            folded.push_back('~');
        } else if (lead == 0xA1 && (trail == 0xEE || trail == 0xEF)) {
            folded.push_back('*');
        } else {
            folded.append(text.substr(i, 2));
        }
        i += 2;
    }
    return folded;
}

}  // namespace

int32_t TextToInteger(std::string_view text) {
    Text folded = FoldFullWidth(text);
    std::size_t i = 0;
    while (i < folded.size() && (folded[i] == ' ' || (folded[i] >= 0x09 && folded[i] <= 0x0D))) ++i;
    bool negative = false;
    if (i < folded.size() && (folded[i] == '-' || folded[i] == '+')) {
        negative = folded[i] == '-';
        ++i;
    }
    uint32_t value = 0;
    // Parsing stops at the first non-digit, and no digits give 0; unsigned arithmetic wraps modulo
    // 2^32.
    for (; i < folded.size() && folded[i] >= '0' && folded[i] <= '9'; ++i) {
        value = value * 10u + static_cast<uint32_t>(folded[i] - '0');
    }
    // 0u - value negates modulo 2^32, and the C++20 conversion back is modular: "-5" gives
    // 4294967291, which converts to -5.
    if (negative) value = 0u - value;
    return static_cast<int32_t>(value);
}

Text NumberToText(double value) {
    char buffer[64];
    // snprintf returns the length it wanted; clamping to the buffer keeps within what was written,
    // and a negative result gives the empty text.
    int n = std::snprintf(buffer, sizeof buffer, "%.13g", value);
    return n > 0 ? Text(buffer, static_cast<std::size_t>(std::min<int>(n, sizeof buffer - 1))) : Text();
}

Text HexDigits(uint64_t value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    Text hex(16, '0');
    // Fills from the last digit back, four bits per digit: 255 gives fourteen zeros then "ff".
    for (std::size_t i = hex.size(); i-- > 0; value >>= 4) hex[i] = kDigits[value & 0xF];
    return hex;
}

// With no zero byte, find gives npos and substr keeps the whole text.
Text BytesToText(std::string_view bytes) { return Text(bytes.substr(0, bytes.find('\0'))); }

std::size_t LastBackslashIndex(std::string_view text, LeadBytePredicate isLeadByte) {
    std::size_t found = std::string_view::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\') {
            found = i;
        } else if (isLeadByte(static_cast<unsigned char>(text[i]))) {
            ++i;
        }
    }
    return found;
}

std::string_view WholeCharactersUpTo(std::string_view text, std::size_t limit, LeadBytePredicate isLeadByte) {
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t next = end + (isLeadByte(static_cast<unsigned char>(text[end])) ? 2 : 1);
        // With limit 3 and a lead byte at index 2, next is 4, so two bytes are kept rather than
        // half a character; a lead byte that ends the text is left out too.
        if (next > limit || next > text.size()) break;
        end = next;
    }
    return text.substr(0, end);
}
