// Paths below the client's install directory.
#pragma once

#include "core/text.h"

constexpr std::string_view kDescriptorRelativePath = "META-INF\\AIR\\application.xml";
constexpr std::string_view kClientExecutableName = "Tavrik.exe";

// The directory joined with a relative name, with exactly one backslash between them when the directory
// does not already end in one (a trail byte 0x5C of a double-byte character is no backslash). An empty
// directory leaves the name relative.
Text PathBelow(std::string_view directory, std::string_view relative);

// The directory part of a full path, up to and including its last backslash; empty when it has none.
Text DirectoryWithSlash(std::string_view fullPath);
