// Finding the client's install directory from a running copy of the client.
#pragma once

#include <cstdint>

#include "core/text.h"

// A module path as Windows may report it for system programs, made usable: "\SystemRoot" (exactly these
// bytes, letter case significant) becomes the given SystemRoot value, and a leading "\??\" is dropped.
Text RepairKernelPath(std::string_view modulePath, std::string_view systemRoot);

// The full path of the process's executable; the system directory for the system process (id 4); empty when
// the process cannot be inspected.
Text QueryProcessImagePath(uint32_t processId);

// The system directory ending in one backslash.
Text SystemDirectoryWithSlash();

// The install directory of the first running client, ending in a backslash; empty when no client runs or
// its path cannot be read. Never the launcher's own directory.
Text FindClientInstallDirectory();
