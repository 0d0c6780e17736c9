// Closing every running copy of the client that the launcher's user runs in its session.
#pragma once

#include "process/pure/close_all_passes.h"

// The launcher's own processes (IsOwnProcess) as the passes see them, each terminated only once the opened
// process is confirmed to run an executable of that name. The name must outlive what this gives.
ProcessControl SystemProcesses(std::string_view name, LetterCase letterCase);

// Counts the launcher's own running clients once (another user's are never counted or ended), then makes
// that many passes, each terminating one client that the click has not handled yet and pausing 100 ms while
// window events go on; handlers (another close-all too) may run inside the pauses.
void CloseAllClients();
