// Launching one more copy of the client under a fresh descriptor id.
#pragma once

#include "core/text.h"

// The command line that starts the client below the install directory: its executable's path, quoted so
// that a directory with spaces never starts a file at a shorter prefix of it. Empty for an empty directory.
Text ClientCommandLine(std::string_view installDirectory);

// Raises the descriptor's id by one, then starts the client and waits until it is idle for input, at most
// 1000 ms. Neither step's failure stops the other; an empty directory starts nothing.
void LaunchClient(const Text& installDirectory);
