#include "process/launch.h"

#include "core/descriptor_file.h"
#include "core/paths.h"
#include "core/run_program.h"

Text ClientCommandLine(std::string_view installDirectory) {
    if (installDirectory.empty()) return Text();
    return QuotedProgramPath(PathBelow(installDirectory, kClientExecutableName));
}

void LaunchClient(const Text& installDirectory) {
    // The id is raised before the copy starts, so the new copy reads an id that no running copy holds.
    RewriteDescriptorFile(installDirectory, DescriptorRewrite::Increment);
    Text command = ClientCommandLine(installDirectory);
    if (!command.empty()) RunProgram(command, false);
}
