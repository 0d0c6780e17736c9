// The client's own descriptor, kept once before the launcher first replaces the id it came with.
#pragma once

#include "core/pure/text.h"

// Keeps the descriptor's original bytes in %LOCALAPPDATA%\Vornex\originals, one file per install
// (KeptOriginalName). True when they are kept, by this call or an earlier one: a kept file is never
// overwritten.
bool KeepOriginalDescriptor(const Text& descriptorPath, std::string_view original);
