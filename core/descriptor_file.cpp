/*
 * Reads the descriptor below the install directory into the shared DescriptorTexts slots, swaps
 * its id element for the rewritten one, and writes the result back only when the text read matches
 * the bytes in length.
 */
#include "core/descriptor_file.h"

#include "core/files.h"
#include "core/paths.h"
#include "core/program_state.h"

void RewriteDescriptorFile(const Text& installDirectory, DescriptorRewrite rewrite) {
    Text& idValue = DescriptorTexts[0];
    Text& element = DescriptorTexts[1];
    Text& descriptor = DescriptorTexts[2];

    const Text path = PathBelow(installDirectory, kDescriptorRelativePath);
    const ByteString bytes = ReadWholeFile(path);
    idValue = BytesToText(bytes);
    // The full text is copied before the next step overwrites the id slot; without the copy the
    // descriptor to rewrite would be lost.
    descriptor = idValue;
    idValue = ExtractDescriptorId(idValue);
    element = DescriptorElement(idValue);
    element = ReplaceText(descriptor, element, NewDescriptorElement(idValue, rewrite), std::nullopt, std::nullopt,
                          true);

    if (descriptor.empty() || descriptor.size() != bytes.size()) return;
    ReplaceWholeFile(path, TextToBytes(element), true);
}
