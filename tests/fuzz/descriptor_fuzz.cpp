// Any bytes as a descriptor, and as the arguments of the text primitives. Sanitizers catch memory and
// arithmetic faults; small reference versions below, written for clarity rather than speed, catch results
// that differ from what the primitives promise.
#include <cstdint>
#include <cstdlib>
#include <cstring>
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

bool SameBytes(std::string_view a, std::string_view b, bool ignoreCase) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        unsigned char x = a[k], y = b[k];
        if (ignoreCase) {
            if (x >= 'A' && x <= 'Z') x += 32;
            if (y >= 'A' && y <= 'Z') y += 32;
        }
        if (x != y) return false;
    }
    return true;
}

std::size_t FirstByte(int32_t start) { return start <= 1 ? 0 : static_cast<std::size_t>(start) - 1; }

int32_t ReferenceFind(std::string_view text, std::string_view find, int32_t start, bool ignoreCase) {
    if (FirstByte(start) >= text.size()) return -1;
    if (find.empty()) return 1;
    for (std::size_t i : CharacterStarts(text, FirstByte(start))) {
        if (SameBytes(text.substr(i, find.size()), find, ignoreCase)) return static_cast<int32_t>(i + 1);
    }
    return -1;
}

// Every occurrence from the first character on, case sensitive, none overlapping.
std::string ReferenceReplaceAll(std::string_view text, std::string_view find, std::string_view replacement) {
    if (text.empty() || find.empty()) return std::string(text);
    std::string result;
    std::size_t copied = 0;
    for (std::size_t i : CharacterStarts(text, 0)) {
        if (i < copied || !SameBytes(text.substr(i, find.size()), find, false)) continue;
        result.append(text.substr(copied, i - copied)).append(replacement);
        copied = i + find.size();
    }
    return result.append(text.substr(copied));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // The descriptor: the id is text of the descriptor, and each rewrite replaces exactly its element.
    const Text id = ExtractDescriptorId(bytes);
    Check(bytes.find(id) != std::string_view::npos);
    const Text element = DescriptorElement(id);
    Check(ResetDescriptorId(bytes) == ReferenceReplaceAll(bytes, element, "<id>1</id>"));
    Check(IncrementDescriptorId(bytes) ==
          ReferenceReplaceAll(bytes, element, NewDescriptorElement(id, DescriptorRewrite::Increment)));

    // The first bytes steer the primitives' numeric arguments; the rest split into text and pattern.
    const int32_t start = Int32At(bytes, 0), count = Int32At(bytes, 4);
    const std::string_view rest = bytes.size() > 8 ? bytes.substr(8) : std::string_view();
    const std::string_view text = rest.substr(0, rest.size() / 2), pattern = rest.substr(rest.size() / 2);
    const bool ignoreCase = (count & 1) != 0;

    Check(FindText(text, pattern, start, ignoreCase) == ReferenceFind(text, pattern, start, ignoreCase));
    Check(MidText(text, start, count).size() <= text.size());
    Check(LeftText(text, count).size() <= text.size() && RightText(text, count).size() <= text.size());
    TextBetween(text, pattern.substr(0, pattern.size() / 2), pattern.substr(pattern.size() / 2), start, ignoreCase);
    const std::size_t split = pattern.size() < 3 ? pattern.size() : 3;
    ReplaceText(text, pattern.substr(0, split), pattern.substr(split), start, count, (count & 2) != 0);
    TextToInteger(text);
    LowerText(text);
    LastBackslashIndex(text);
    return 0;
}
