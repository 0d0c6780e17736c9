// The client's own descriptor, kept before the launcher first replaces the id it came with, and read back
// when the launcher gives that id back.
#pragma once

#include "core/pure/text.h"

// Keeps the descriptor's original bytes in %LOCALAPPDATA%\Vornex\originals (KeptOriginalName). True when
// they are kept, by this call or an earlier one: the original kept last for this install holds the same
// client id (KeepsSameClient). Otherwise they are kept under the next number; a kept file is never
// overwritten.
bool KeepOriginalDescriptor(const Text& descriptorPath, std::string_view original);

// The bytes of the original kept last for the descriptor at this path; empty when none is kept or it cannot
// be read whole.
ByteString LastKeptOriginal(const Text& descriptorPath);
