#include "process/close_all.h"

#include "core/pure/paths.h"
#include "core/win32/message_loop.h"
#include "core/win32/wide_text.h"
#include "process/process_lookup.h"
#include "process/win32/toolhelp.h"

bool TerminateProcessByName(std::string_view name, bool caseSensitive, FailedProcessIds* failedThisClick) {
    const FailedProcessIds noFailures;
    uint32_t chosen = ChooseProcessToTerminate(VisitProcesses, name, caseSensitive,
                                               failedThisClick ? *failedThisClick : noFailures);
    if (chosen == 0) return false;
    bool terminated = TerminateProcessIfImage(chosen, [&](std::string_view imagePath) {
        return ImagePathMatches(imagePath, name, caseSensitive, IsAnsiLeadByte);
    });
    if (!terminated && failedThisClick) failedThisClick->insert(chosen);
    return terminated;
}

void CloseAllClients() {
    std::vector<uint32_t> clients;
    const std::size_t passes = CollectProcessesByName(kClientExecutableName, clients);
    // Owned by this call: a close-all that runs inside one of the pauses below keeps a set of its own.
    FailedProcessIds failed;
    for (std::size_t pass = 0; pass < passes; ++pass) {
        TerminateProcessByName(kClientExecutableName, false, &failed);
        DelayWithEvents(100);
    }
}
