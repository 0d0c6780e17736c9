// Where a client descriptor's original bytes are kept: files per install, named so that a person can tell
// which install they belong to, numbered in the order they were kept.
#pragma once

#include <cstdint>

#include "core/pure/text.h"

// The name of the original kept as the number-th for the descriptor at this full path (numbers count from 1):
// the install folder's name (its first 40 bytes, whole characters) and "-", then 16 hex digits of a hash of
// the whole path with its ASCII letters folded, so that two installs keep apart even when their folders have
// one name; then ".xml" for the first, "-<number>.xml" for a later one. Just the digits and what follows them
// when the install is a drive's root.
Text KeptOriginalName(std::string_view fullDescriptorPath, LeadBytePredicate isLeadByte, uint32_t number = 1);

// The number of a file of the originals' folder that KeptOriginalName gave for this descriptor, ASCII letter
// case aside (Windows names files so); 0 for any other name.
uint32_t KeptOriginalNumber(std::string_view fullDescriptorPath, LeadBytePredicate isLeadByte,
                            std::string_view fileName);

// Whether a kept original stands for the descriptor about to be replaced: both hold one client id. One kept
// with another id (a client installed again at that path under an id of its own), or no descriptor at all,
// does not.
bool KeepsSameClient(std::string_view kept, std::string_view descriptor);
