#include "process/launch.h"

#include <algorithm>
#include <vector>

#include "core/pure/paths.h"
#include "core/win32/descriptor_file.h"
#include "core/win32/run_program.h"
#include "core/win32/wide_text.h"
#include "process/process_lookup.h"
#include "process/pure/launch_retries.h"
#include "process/pure/process_rules.h"
#include "process/win32/toolhelp.h"

namespace {

CopyStart FateOf(const StartedProgram& copy) {
    if (copy.processId == 0) return CopyStart::Failed;
    return copy.ended ? CopyStart::Ended : CopyStart::Stayed;
}

// The launcher's own clients listed and still running, but for the copy just started.
std::size_t ClientsRunningBesides(uint32_t copyId) {
    std::vector<uint32_t> clients;
    CollectProcessesByName(kClientExecutableName, clients);
    return static_cast<std::size_t>(std::count_if(clients.begin(), clients.end(),
                                                  [&](uint32_t id) { return id != copyId && ProcessRuns(id); }));
}

}  // namespace

void LaunchClient(const Text& installDirectory) {
    const Text command = ClientCommandLine(installDirectory, IsAnsiLeadByte);
    uint32_t copyId = 0;
    LaunchOneMoreCopy(LaunchSteps{
        // The id is raised before the copy starts, so the new copy reads an id that no running copy holds.
        [&] { RewriteDescriptorFile(installDirectory, DescriptorRewrite::Increment); },
        [&] {
            if (command.empty()) return CopyStart::Failed;
            const StartedProgram copy = RunProgram(command);
            copyId = copy.processId;
            return FateOf(copy);
        },
        [&] { return ClientsRunningBesides(copyId); },
    });
}
