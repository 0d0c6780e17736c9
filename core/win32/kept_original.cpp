#include "core/win32/kept_original.h"

#include "core/pure/kept_original.h"
#include "core/pure/paths.h"
#include "core/win32/environment.h"
#include "core/win32/files.h"
#include "core/win32/wide_text.h"

bool KeepOriginalDescriptor(const Text& descriptorPath, std::string_view original) {
    const Text launcherData = LauncherDataFolder();
    const Text folder = PathBelow(launcherData, "originals", IsAnsiLeadByte);
    const Text fullPath = FullPathName(descriptorPath);
    if (launcherData.empty() || fullPath.empty() || !EnsureFolder(launcherData) || !EnsureFolder(folder)) {
        return false;
    }
    const Text kept = PathBelow(folder, KeptOriginalName(fullPath, IsAnsiLeadByte), IsAnsiLeadByte);
    // Another launcher may have kept it meanwhile: its file stays, as any kept one does.
    return FileExists(kept) || ReplaceWholeFile(kept, original, false) == WriteOutcome::Written ||
           FileExists(kept);
}
