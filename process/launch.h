// Launching one more copy of the client under a fresh descriptor id.
#pragma once

#include "core/pure/text.h"

// Raises the descriptor's id by one, then starts the client and waits until it is idle for input, at most
// 1000 ms. Neither step's failure stops the other; an empty directory starts nothing.
void LaunchClient(const Text& installDirectory);
