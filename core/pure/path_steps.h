// A path's steps between backslashes, walked by a code page's lead bytes.
#pragma once

#include <vector>

#include "core/pure/text.h"

// The steps between backslashes; a backslash that is the second byte of a double-byte character (one whose
// first byte isLeadByte takes) separates nothing. "D:\a\" gives "D:", "a" and "".
std::vector<std::string_view> PathSteps(std::string_view path, LeadBytePredicate isLeadByte);
