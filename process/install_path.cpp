#include "process/install_path.h"

#include "core/environment.h"
#include "core/paths.h"
#include "process/process_lookup.h"
#include "process/process_services.h"

namespace {

constexpr uint32_t kSystemProcessId = 4;
constexpr std::string_view kSystemRootPrefix = "\\SystemRoot";
constexpr std::string_view kNtPathPrefix = "\\??\\";

}  // namespace

Text RepairKernelPath(std::string_view modulePath, std::string_view systemRoot) {
    if (LeftText(modulePath, TextLength(kSystemRootPrefix)) == kSystemRootPrefix) {
        return JoinText(systemRoot, modulePath.substr(kSystemRootPrefix.size()));
    }
    if (LeftText(modulePath, TextLength(kNtPathPrefix)) == kNtPathPrefix) {
        return Text(modulePath.substr(kNtPathPrefix.size()));
    }
    return Text(modulePath);
}

Text QueryProcessImagePath(uint32_t processId) {
    // The system process has no modules to list.
    if (processId == kSystemProcessId) return SystemDirectoryWithSlash();
    Text path = FirstModulePath(processId);
    return path.empty() ? path : RepairKernelPath(path, EnvironmentValue("SystemRoot"));
}

Text SystemDirectoryWithSlash() {
    Text directory = SystemDirectory();
    return RightText(directory, 1) == "\\" ? directory : JoinText(directory, "\\");
}

Text FindClientInstallDirectory() {
    // Id 0 would make the module snapshot describe the launcher itself.
    uint32_t clientId = FindProcessByName(kClientExecutableName);
    if (clientId == 0) return Text();
    return DirectoryWithSlash(QueryProcessImagePath(clientId));
}
