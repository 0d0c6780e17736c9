#include "core/pure/kept_original.h"

#include <vector>

#include "core/pure/path_steps.h"

namespace {

constexpr std::size_t kMaxFolderNameBytes = 40;

// FNV-1a over the path, its ASCII letters folded: Windows names "C:\Tavrik" and "c:\TAVRIK" alike. The second
// byte of a double-byte character is never folded.
uint64_t PathHash(std::string_view path, LeadBytePredicate isLeadByte) {
    uint64_t hash = 14695981039346656037ull;
    bool trailByte = false;
    for (char c : path) {
        auto byte = static_cast<unsigned char>(c);
        if (!trailByte && byte >= 'A' && byte <= 'Z') byte = static_cast<unsigned char>(byte + 0x20);
        trailByte = !trailByte && isLeadByte(byte);
        hash = (hash ^ byte) * 1099511628211ull;
    }
    return hash;
}

// The name's first bytes, up to the limit, never half a character.
std::string_view WholeCharactersUpTo(std::string_view name, std::size_t limit, LeadBytePredicate isLeadByte) {
    std::size_t end = 0;
    while (end < name.size()) {
        const std::size_t next = end + (isLeadByte(static_cast<unsigned char>(name[end])) ? 2 : 1);
        if (next > limit || next > name.size()) break;
        end = next;
    }
    return name.substr(0, end);
}

}  // namespace

Text KeptOriginalName(std::string_view fullDescriptorPath, LeadBytePredicate isLeadByte) {
    static constexpr char kHexDigits[] = "0123456789abcdef";
    Text hex(16, '0');
    uint64_t hash = PathHash(fullDescriptorPath, isLeadByte);
    for (std::size_t i = hex.size(); i-- > 0; hash >>= 4) hex[i] = kHexDigits[hash & 0xF];

    // ...\<install folder>\META-INF\AIR\application.xml; the first step names the drive.
    const std::vector<std::string_view> steps = PathSteps(fullDescriptorPath, isLeadByte);
    const std::string_view folder = steps.size() >= 5 ? steps[steps.size() - 4] : std::string_view();
    const std::string_view name = WholeCharactersUpTo(folder, kMaxFolderNameBytes, isLeadByte);
    return name.empty() ? JoinText(hex, ".xml") : JoinText(name, "-", hex, ".xml");
}
