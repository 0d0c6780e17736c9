// Any bytes as a skin, as the engine gets them from its caller. Sanitizers catch memory and arithmetic faults;
// the checks below catch results that break what the format promises: a refusal always says why, a skin that
// was cut short is always refused, and CR LF line ends read as LF ones.
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

#include "skin/pure/skin_format.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

skin::ParseResult Parse(std::string_view bytes) {
    return skin::ParseSkin(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

bool SameSkin(const skin::Skin& a, const skin::Skin& b) { return a.colors == b.colors && a.metrics == b.metrics; }

// Every LF that has no CR before it gets one.
std::string WithCrLf(std::string_view text) {
    std::string converted;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) converted.push_back('\r');
        converted.push_back(text[i]);
    }
    return converted;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const skin::ParseResult parsed = Parse(bytes);
    const bool lineless = parsed.error == skin::SkinError::BadMagic || parsed.error == skin::SkinError::TooLarge ||
                          parsed.error == skin::SkinError::MissingEnd ||
                          parsed.error == skin::SkinError::MissingKey;
    if (!parsed.skin) {
        Check(parsed.error != skin::SkinError::None);
        Check(lineless ? parsed.line == 0 : parsed.line >= 1);
        return 0;
    }
    Check(parsed.error == skin::SkinError::None && parsed.line == 0);

    // A skin cut short is refused, wherever the cut falls (its bytes' hash chooses where).
    Check(!Parse(bytes.substr(0, size - 1)).skin);
    Check(!Parse(bytes.substr(0, std::hash<std::string_view>{}(bytes) % size)).skin);

    const std::string crLf = WithCrLf(bytes);
    if (crLf.size() <= skin::kMaxSkinBytes) {
        const skin::ParseResult again = Parse(crLf);
        Check(again.skin && SameSkin(*again.skin, *parsed.skin));
    }
    return 0;
}
