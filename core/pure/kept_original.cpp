#include "core/pure/kept_original.h"

#include <vector>

#include "core/pure/descriptor.h"
#include "core/pure/path_steps.h"

namespace {

constexpr std::size_t kMaxFolderNameBytes = 40;
constexpr std::string_view kExtension = ".xml";
// More keeps than anyone makes; it keeps a number from being taken for the 16 digits of another install.
constexpr std::size_t kMaxNumberDigits = 9;

// The text with its ASCII capitals made small, but never the second byte of a double-byte character: Windows
// names "C:\Tavrik" and "c:\TAVRIK" alike, while "\x81\x41" and "\x81\x61" are two characters.
Text FoldAsciiLetters(std::string_view text, LeadBytePredicate isLeadByte) {
    Text folded(text);
    bool trailByte = false;
    for (char& c : folded) {
        auto byte = static_cast<unsigned char>(c);
        if (!trailByte && byte >= 'A' && byte <= 'Z') c = static_cast<char>(byte + 0x20);
        trailByte = !trailByte && isLeadByte(byte);
    }
    return folded;
}

// FNV-1a over the path, its ASCII letters folded.
uint64_t PathHash(std::string_view path, LeadBytePredicate isLeadByte) {
    uint64_t hash = 14695981039346656037ull;
    for (char c : FoldAsciiLetters(path, isLeadByte))
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

// What every name of this install's kept originals begins with: the folder's name and "-" (when there is
// one), then the 16 digits.
Text KeptOriginalStem(std::string_view fullDescriptorPath, LeadBytePredicate isLeadByte) {
    const Text hex = HexDigits(PathHash(fullDescriptorPath, isLeadByte));

    // ...\<install folder>\META-INF\AIR\application.xml; the first step names the drive.
    const std::vector<std::string_view> steps = PathSteps(fullDescriptorPath, isLeadByte);
    const std::string_view folder = steps.size() >= 5 ? steps[steps.size() - 4] : std::string_view();
    const std::string_view name = WholeCharactersUpTo(folder, kMaxFolderNameBytes, isLeadByte);
    return name.empty() ? hex : JoinText(name, "-", hex);
}

// The number that "-<digits>" gives as NumberToText writes it (no sign, no leading zero), from 2 on; 0 for
// anything else.
uint32_t LaterNumber(std::string_view dashAndDigits) {
    if (dashAndDigits.size() < 2 || dashAndDigits.size() > kMaxNumberDigits + 1 || dashAndDigits[0] != '-' ||
        dashAndDigits[1] == '0') {
        return 0;
    }
    uint32_t number = 0;
    for (char c : dashAndDigits.substr(1)) {
        if (c < '0' || c > '9') return 0;
        number = number * 10 + static_cast<uint32_t>(c - '0');
    }
    return number >= 2 ? number : 0;
}

}  // namespace

Text KeptOriginalName(std::string_view fullDescriptorPath, LeadBytePredicate isLeadByte, uint32_t number) {
    const Text stem = KeptOriginalStem(fullDescriptorPath, isLeadByte);
    return number <= 1 ? JoinText(stem, kExtension) : JoinText(stem, "-", std::to_string(number), kExtension);
}

uint32_t KeptOriginalNumber(std::string_view fullDescriptorPath, LeadBytePredicate isLeadByte,
                            std::string_view fileName) {
    const Text stem = FoldAsciiLetters(KeptOriginalStem(fullDescriptorPath, isLeadByte), isLeadByte);
    const Text name = FoldAsciiLetters(fileName, isLeadByte);
    if (!name.starts_with(stem) || !name.ends_with(kExtension) || name.size() < stem.size() + kExtension.size()) {
        return 0;
    }
    const std::string_view between =
        std::string_view(name).substr(stem.size(), name.size() - stem.size() - kExtension.size());
    return between.empty() ? 1 : LaterNumber(between);
}

bool KeepsSameClient(std::string_view kept, std::string_view descriptor) {
    const std::optional<Text> keptId = ExtractDescriptorId(kept);
    return keptId.has_value() && keptId == ExtractDescriptorId(descriptor);
}
