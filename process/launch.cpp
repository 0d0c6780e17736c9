#include "process/launch.h"

#include "core/win32/descriptor_file.h"
#include "core/win32/run_program.h"
#include "core/win32/wide_text.h"
#include "process/pure/process_rules.h"

void LaunchClient(const Text& installDirectory) {
    // The id is raised before the copy starts, so the new copy reads an id that no running copy holds.
    RewriteDescriptorFile(installDirectory, DescriptorRewrite::Increment);
    Text command = ClientCommandLine(installDirectory, IsAnsiLeadByte);
    if (!command.empty()) RunProgram(command, false);
}
