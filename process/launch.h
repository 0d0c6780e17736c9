// Launching one more copy of the client under a fresh descriptor id.
#pragma once

#include "core/pure/text.h"

// Raises the descriptor's id by one, then starts the client and waits until it is idle for input, at most
// 1000 ms. Neither step's failure stops the other; an empty directory starts nothing. A copy that has ended
// by the end of the wait while other clients of the launcher's user run in its session is started again under
// the next id, at most once for each of them (LaunchOneMoreCopy), so that the click ends with one more
// running copy.
void LaunchClient(const Text& installDirectory);
