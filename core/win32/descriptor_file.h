// The read, rewrite and write cycle on the client's descriptor file.
#pragma once

#include <array>

#include "core/pure/descriptor.h"

// Slots 1 to 3 of the rewrite cycle (indices 0 to 2): id value, element, descriptor text. Program-wide:
// only RewriteDescriptorFile uses them, and the exit sequence releases them.
extern std::array<Text, 3> DescriptorTexts;

// Rewrites the <id> element of the descriptor below the install directory. Writes nothing when the
// descriptor could not be read or is empty, holds a zero byte (it is not a text then), or has no id
// element outside its comments and CDATA sections; the new bytes
// replace the file through a temporary file, so a failed write leaves the old descriptor whole.
void RewriteDescriptorFile(const Text& installDirectory, DescriptorRewrite rewrite);

// Writes the descriptor below the install directory back as it is, by the same way as a rewrite: the id
// stays, and a folder that refuses the write is found now rather than at the next launch.
void WriteDescriptorBack(const Text& installDirectory);

// Asked when a descriptor write is refused for want of rights, with the descriptor's path; true when the
// rights have been granted meanwhile, and the write is then made once more. None is set at first: such a
// write then simply fails.
using DescriptorRightsRequest = bool (*)(const Text& descriptorPath);
void SetDescriptorRightsRequest(DescriptorRightsRequest request);
