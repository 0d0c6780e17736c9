#include "process/install_path.h"

#include "core/pure/paths.h"
#include "core/win32/environment.h"
#include "core/win32/wide_text.h"
#include "process/process_lookup.h"
#include "process/pure/process_rules.h"
#include "process/win32/toolhelp.h"

namespace {

constexpr uint32_t kSystemProcessId = 4;

}  // namespace

Text QueryProcessImagePath(uint32_t processId) {
    // The system process has no image file.
    if (processId == kSystemProcessId) return SystemDirectoryWithSlash();
    // Read from the process itself rather than from a module snapshot, which a 32-bit launcher cannot take
    // of a 64-bit client.
    Text path = ProcessImagePath(processId);
    return path.empty() ? path : RepairKernelPath(path, EnvironmentValue("SystemRoot"));
}

Text SystemDirectoryWithSlash() {
    Text directory = SystemDirectory();
    return RightText(directory, 1) == "\\" ? directory : JoinText(directory, "\\");
}

Text FindClientInstallDirectory() {
    // Without a running client there is nothing to read: never the launcher's own folder, never an empty one.
    uint32_t clientId = FindProcessByName(kClientExecutableName);
    if (clientId == 0) return Text();
    // The directory keeps the backslash that stood before the executable's name.
    const Text directory = DirectoryOfPath(QueryProcessImagePath(clientId), IsAnsiLeadByte);
    return PathBelow(directory, "", IsAnsiLeadByte);
}
