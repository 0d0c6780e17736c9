// Any bytes as a descriptor, and as the arguments of the text primitives. Sanitizers catch memory and
// arithmetic faults; small reference versions below, written for clarity rather than speed, catch results
// that differ from what the primitives promise.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/pure/descriptor.h"
#include "core/pure/text.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

int32_t Int32At(std::string_view bytes, std::size_t at) {
    uint32_t value = 0;
    if (bytes.size() >= at + 4) std::memcpy(&value, bytes.data() + at, 4);
    return static_cast<int32_t>(value);
}

// Where each character starts when the walk begins at `from`: a byte with its high bit set takes the
// byte after it along.
std::vector<std::size_t> CharacterStarts(std::string_view text, std::size_t from) {
    std::vector<std::size_t> starts;
    for (std::size_t i = from; i < text.size(); i += (static_cast<unsigned char>(text[i]) & 0x80) ? 2 : 1) {
        starts.push_back(i);
    }
    return starts;
}

bool SameBytes(std::string_view a, std::string_view b, LetterCase letterCase) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        unsigned char x = a[k], y = b[k];
        if (letterCase == LetterCase::Ignored) {
            if (x >= 'A' && x <= 'Z') x += 32;
            if (y >= 'A' && y <= 'Z') y += 32;
        }
        if (x != y) return false;
    }
    return true;
}

std::size_t FirstByte(int32_t start) { return start <= 1 ? 0 : static_cast<std::size_t>(start) - 1; }

int32_t ReferenceFind(std::string_view text, std::string_view find, int32_t start, LetterCase letterCase) {
    if (FirstByte(start) >= text.size()) return -1;
    if (find.empty()) return 1;
    for (std::size_t i : CharacterStarts(text, FirstByte(start))) {
        if (SameBytes(text.substr(i, find.size()), find, letterCase)) return static_cast<int32_t>(i + 1);
    }
    return -1;
}

// Comments and CDATA sections as [start, end) byte ranges, in document order: an opener outside every
// section opens one, which ends after the first closer that follows the whole opener, or with the text.
using Sections = std::vector<std::pair<std::size_t, std::size_t>>;

Sections ReferenceSections(std::string_view text) {
    Sections sections;
    for (std::size_t i = 0; i < text.size();) {
        std::string_view open, close;
        if (text.substr(i).starts_with("<!--")) {
            open = "<!--", close = "-->";
        } else if (text.substr(i).starts_with("<![CDATA[")) {
            open = "<![CDATA[", close = "]]>";
        } else {
            ++i;
            continue;
        }
        const std::size_t closer = text.find(close, i + open.size());
        const std::size_t end = closer == std::string_view::npos ? text.size() : closer + close.size();
        sections.emplace_back(i, end);
        i = end;
    }
    return sections;
}

bool InSection(const Sections& sections, std::size_t at) {
    auto after = std::upper_bound(sections.begin(), sections.end(), std::make_pair(at, SIZE_MAX));
    return after != sections.begin() && at < std::prev(after)->second;
}

// The first "<id>" in any case at a character start outside the sections, up to the next "</id>".
std::optional<std::string> ReferenceId(std::string_view text, const Sections& sections) {
    for (std::size_t i : CharacterStarts(text, 0)) {
        if (!SameBytes(text.substr(i, 4), "<id>", LetterCase::Ignored) || InSection(sections, i)) continue;
        const int32_t close = ReferenceFind(text, "</id>", static_cast<int32_t>(i + 5), LetterCase::Ignored);
        return close == -1 ? std::string()
                           : std::string(text.substr(i + 4, static_cast<std::size_t>(close) - 1 - (i + 4)));
    }
    return std::nullopt;
}

// Every occurrence from the first character on that starts outside the sections, case sensitive, none
// overlapping.
std::string ReferenceReplaceOutside(std::string_view text, std::string_view find, std::string_view replacement,
                                    const Sections& sections) {
    if (text.empty() || find.empty()) return std::string(text);
    std::string result;
    std::size_t copied = 0;
    for (std::size_t i : CharacterStarts(text, 0)) {
        if (i < copied || InSection(sections, i) ||
            !SameBytes(text.substr(i, find.size()), find, LetterCase::Matters))
            continue;
        result.append(text.substr(copied, i - copied)).append(replacement);
        copied = i + find.size();
    }
    return result.append(text.substr(copied));
}

// Bytes 1 to 6 stand for the markers the rewrite looks for, so that mutated inputs are dense with them.
std::string WithMarkers(std::string_view bytes) {
    static constexpr std::string_view kMarkers[] = {"<!--", "-->", "<![CDATA[", "]]>", "<id>", "</id>"};
    std::string expanded;
    for (char byte : bytes) {
        if (byte >= 1 && byte <= 6) {
            expanded.append(kMarkers[byte - 1]);
        } else {
            expanded.push_back(byte);
        }
    }
    return expanded;
}

// A plain decimal number as the launcher writes it: 0, or digits without a leading zero after an optional
// minus sign.
bool ReferenceLauncherWrittenId(std::string_view id) {
    if (id == "0") return true;
    if (!id.empty() && id[0] == '-') id.remove_prefix(1);
    return !id.empty() && id[0] != '0' && id.find_first_not_of("0123456789") == std::string_view::npos;
}

// The id is the reference's; each rewrite replaces exactly its element outside the sections, tells whether it
// replaces the client's own id, and leaves untouched what is empty, holds a zero byte or has no id element.
void CheckDescriptor(std::string_view descriptor) {
    const Sections sections = ReferenceSections(descriptor);
    const std::optional<std::string> id = ReferenceId(descriptor, sections);
    Check(ExtractDescriptorId(descriptor) == id);
    const bool writable = !descriptor.empty() && descriptor.find('\0') == std::string_view::npos;
    for (DescriptorRewrite rewrite : {DescriptorRewrite::Reset, DescriptorRewrite::Increment}) {
        const std::optional<RewrittenDescriptor> rewritten = RewriteDescriptor(descriptor, rewrite);
        Check(rewritten.has_value() == (writable && id.has_value()));
        if (!rewritten) continue;
        const std::string expected = ReferenceReplaceOutside(
            descriptor, DescriptorElement(*id),
            rewrite == DescriptorRewrite::Reset ? "<id>1</id>" : NewDescriptorElement(*id, rewrite), sections);
        Check(rewritten->bytes == expected);
        Check(rewritten->replacesClientsOwnId == (expected != descriptor && !ReferenceLauncherWrittenId(*id)));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    CheckDescriptor(bytes);
    CheckDescriptor(WithMarkers(bytes));

    // The first bytes steer the primitives' numeric arguments; the rest split into text and pattern.
    const int32_t start = Int32At(bytes, 0), count = Int32At(bytes, 4);
    const std::string_view rest = bytes.size() > 8 ? bytes.substr(8) : std::string_view();
    const std::string_view text = rest.substr(0, rest.size() / 2), pattern = rest.substr(rest.size() / 2);
    const LetterCase letterCase = (count & 1) != 0 ? LetterCase::Ignored : LetterCase::Matters;

    Check(FindText(text, pattern, start, letterCase) == ReferenceFind(text, pattern, start, letterCase));
    Check(MidText(text, start, count).size() <= text.size());
    Check(LeftText(text, count).size() <= text.size() && RightText(text, count).size() <= text.size());
    TextBetween(text, pattern.substr(0, pattern.size() / 2), pattern.substr(pattern.size() / 2), start,
                letterCase);
    const std::size_t split = pattern.size() < 3 ? pattern.size() : 3;
    ReplaceText(text, pattern.substr(0, split), pattern.substr(split), start, count,
                (count & 2) != 0 ? LetterCase::Matters : LetterCase::Ignored);
    TextToInteger(text);
    LowerText(text);
    LastBackslashIndex(text);
    return 0;
}
