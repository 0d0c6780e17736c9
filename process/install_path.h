// Finding the client's install directory from a running copy of the client.
#pragma once

#include <cstdint>

#include "core/pure/text.h"

// The full path of the process's executable, of either bitness, with the kernel's path forms repaired; the
// system directory for the system process (id 4); empty when the process cannot be inspected.
Text QueryProcessImagePath(uint32_t processId);

// The system directory ending in one backslash.
Text SystemDirectoryWithSlash();

// The install directory of the first client that runs in the launcher's session under its user, ending in a
// backslash (another user's client is never chosen: its folder would be saved, and started under this user);
// empty when no client runs or its path cannot be read. Never the launcher's own directory.
Text FindClientInstallDirectory();
