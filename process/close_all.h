// Closing every running copy of the client that the launcher's user runs in its session.
#pragma once

#include "process/pure/close_all_passes.h"

// Terminates the first of the launcher's own processes of that name (IsOwnProcess) with exit code 0, after
// checking that the opened process still runs an executable of that name. True when the termination was
// done. With a click's record, processes the click has handled are passed over and the one tried is added,
// ended or not.
bool TerminateProcessByName(std::string_view name, LetterCase letterCase = LetterCase::Ignored,
                            HandledProcesses* handledThisClick = nullptr);

// Counts the launcher's own running clients once (another user's are never counted or ended), then makes
// that many passes, each terminating one client that the click has not handled yet and pausing 100 ms while
// window events go on; handlers (another close-all too) may run inside the pauses.
void CloseAllClients();
