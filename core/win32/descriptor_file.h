// The read, rewrite and write cycle on the client's descriptor file.
#pragma once

#include "core/pure/descriptor.h"

// Rewrites the <id> element of the descriptor below the install directory: reads it (never a file larger
// than kDescriptorSizeLimit), decides by RewriteDescriptor, and writes what that gives, if anything. Before it
// first replaces the client's own id it keeps the original (KeepOriginalDescriptor), and writes nothing when
// that fails. The new bytes replace the file through a temporary file, so a failed write leaves the old
// descriptor whole.
void RewriteDescriptorFile(const Text& installDirectory, DescriptorRewrite rewrite);

// Gives every descriptor that this run rewrote its client's own id back (DescriptorWithClientsOwnId, from the
// original kept last for it), for when the launcher ends. Where the folder refuses the write, the descriptor
// stays as it is: no rights are asked for. A descriptor given its id back is not given it again.
void GiveBackClientsOwnIds();

// Writes the descriptor below the install directory back as it is, by the same way as a rewrite: the id
// stays, and a folder that refuses the write is found now rather than at the next launch.
void WriteDescriptorBack(const Text& installDirectory);

// Asked when a descriptor write is refused for want of rights, with the descriptor's path; true when the
// rights have been granted meanwhile, and the write is then made once more. None is set at first: such a
// write then simply fails.
using DescriptorRightsRequest = bool (*)(const Text& descriptorPath);
void SetDescriptorRightsRequest(DescriptorRightsRequest request);
