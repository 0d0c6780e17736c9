// Where a client descriptor's original bytes are kept: one file per install, named so that a person can tell
// which install it belongs to.
#pragma once

#include "core/pure/text.h"

// The kept file's name for the descriptor at this full path: the install folder's name (its first 40 bytes,
// whole characters) and "-", then 16 hex digits of a hash of the whole path with its ASCII letters folded, so
// that two installs keep two files even when their folders have one name, and ".xml". Just the digits and
// ".xml" when the install is a drive's root.
Text KeptOriginalName(std::string_view fullDescriptorPath, LeadBytePredicate isLeadByte);
