#include "process/close_all.h"

#include "core/message_loop.h"
#include "core/paths.h"
#include "process/process_lookup.h"

namespace {

Text FileNameOfPath(std::string_view fullPath) { return Text(fullPath.substr(DirectoryWithSlash(fullPath).size())); }

}  // namespace

uint32_t ChooseProcessToTerminate(const std::vector<ProcessEntry>& processes, std::string_view name,
                                  bool caseSensitive, const FailedProcessIds& failed) {
    for (const ProcessEntry& process : processes) {
        if (ExecutableNameMatches(process.exeName, name, caseSensitive) && !failed.contains(process.id)) {
            return process.id;
        }
    }
    return 0;
}

bool TerminateProcessByName(std::string_view name, bool caseSensitive, FailedProcessIds* failedThisClick) {
    std::vector<ProcessEntry> processes;
    VisitProcesses(SnapshotScope::Processes, [&](const ProcessEntry& entry) {
        processes.push_back(entry);
        return true;
    });
    const FailedProcessIds noFailures;
    uint32_t chosen = ChooseProcessToTerminate(processes, name, caseSensitive,
                                               failedThisClick ? *failedThisClick : noFailures);
    if (chosen == 0) return false;
    bool terminated = TerminateProcessIfImage(chosen, [&](std::string_view imagePath) {
        return ExecutableNameMatches(FileNameOfPath(imagePath), name, caseSensitive);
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
