// Closing every running copy of the client.
#pragma once

#include "process/pure/process_rules.h"

// Terminates the first process of that name with exit code 0, after checking that the opened process still
// runs an executable of that name. True when the termination was done; a failure adds the id to
// failedThisClick when given, so that the click's later passes pass over it.
bool TerminateProcessByName(std::string_view name, bool caseSensitive = false,
                            FailedProcessIds* failedThisClick = nullptr);

// Counts the running clients once, then makes that many passes, each terminating one client and pausing
// 100 ms while window events go on; handlers (another close-all too) may run inside the pauses.
void CloseAllClients();
