// Any bytes as a descriptor, and as the arguments of the text primitives: sanitizers catch memory and
// arithmetic faults, the checks below catch results that leave the text they came from.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "core/descriptor.h"
#include "core/text.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

int32_t Int32At(std::string_view bytes, std::size_t at) {
    uint32_t value = 0;
    if (bytes.size() >= at + 4) std::memcpy(&value, bytes.data() + at, 4);
    return static_cast<int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const Text id = ExtractDescriptorId(bytes);
    Check(bytes.find(id) != std::string_view::npos);
    const Text reset = ResetDescriptorId(bytes);
    const Text increment = IncrementDescriptorId(bytes);
    // With no id there is nothing to rewrite.
    if (bytes.find(DescriptorElement(id)) == std::string_view::npos) Check(reset == bytes && increment == bytes);

    // The first bytes steer the primitives' numeric arguments; the rest split into text and pattern.
    const int32_t start = Int32At(bytes, 0), count = Int32At(bytes, 4);
    const std::string_view rest = bytes.size() > 8 ? bytes.substr(8) : std::string_view();
    const std::string_view text = rest.substr(0, rest.size() / 2), pattern = rest.substr(rest.size() / 2);

    Check(MidText(text, start, count).size() <= text.size());
    Check(LeftText(text, count).size() <= text.size() && RightText(text, count).size() <= text.size());
    const int32_t found = FindText(text, pattern, start, (count & 1) != 0);
    Check(found == -1 || (found >= 1 && found <= TextLength(text)));
    TextBetween(text, pattern.substr(0, pattern.size() / 2), pattern.substr(pattern.size() / 2), start, (count & 1) != 0);
    const std::size_t split = pattern.size() < 3 ? pattern.size() : 3;
    ReplaceText(text, pattern.substr(0, split), pattern.substr(split), start, count, (count & 2) != 0);
    TextToInteger(text);
    LowerText(text);
    LastBackslashIndex(text);
    return 0;
}
