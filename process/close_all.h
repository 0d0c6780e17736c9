// Closing every running copy of the client.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "process/process_services.h"

// Processes whose termination failed during one close-all click; the click's later passes pass over them.
using FailedProcessIds = std::set<uint32_t>;

// The process that one pass terminates: the first in snapshot order whose name matches and whose termination
// has not failed before; 0 when there is none.
uint32_t ChooseProcessToTerminate(const std::vector<ProcessEntry>& processes, std::string_view name,
                                  bool caseSensitive, const FailedProcessIds& failed);

// Terminates that process with exit code 0, after checking that the opened process still runs an executable
// of that name. True when the termination was done; a failure adds the id to failedThisClick when given.
bool TerminateProcessByName(std::string_view name, bool caseSensitive = false,
                            FailedProcessIds* failedThisClick = nullptr);

// Counts the running clients once, then makes that many passes, each terminating one client and pausing
// 100 ms while window events go on; handlers (another close-all too) may run inside the pauses.
void CloseAllClients();
