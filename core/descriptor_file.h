// The read, rewrite and write cycle on the client's descriptor file.
#pragma once

#include "core/descriptor.h"

// Rewrites the <id> element of the descriptor below the install directory. Writes nothing when the
// descriptor could not be read or is empty, or holds a zero byte (it is not a text then); the new bytes
// replace the file through a temporary file, so a failed write leaves the old descriptor whole.
void RewriteDescriptorFile(const Text& installDirectory, DescriptorRewrite rewrite);
