#include "core/win32/kept_original.h"

#include <windows.h>

#include "core/pure/descriptor.h"
#include "core/pure/kept_original.h"
#include "core/pure/paths.h"
#include "core/win32/environment.h"
#include "core/win32/files.h"
#include "core/win32/unique_handle.h"
#include "core/win32/wide_text.h"

namespace {

// This install's kept originals: the folder that holds them and the number of the one kept last (0 when
// none is).
struct KeptOriginals {
    Text folder;
    Text descriptor;  // the descriptor's full path, which names the kept files
    uint32_t last = 0;

    Text PathOf(uint32_t number) const {
        return PathBelow(folder, KeptOriginalName(descriptor, IsAnsiLeadByte, number), IsAnsiLeadByte);
    }
};

// Lists the folder for the kept files of the descriptor; an empty folder when the descriptor has no full
// path or there is no %LOCALAPPDATA%.
KeptOriginals FindKeptOriginals(const Text& descriptorPath) {
    KeptOriginals kept;
    const Text launcherData = LauncherDataFolder();
    kept.descriptor = FullPathName(descriptorPath);
    if (launcherData.empty() || kept.descriptor.empty()) return kept;
    kept.folder = PathBelow(launcherData, "originals", IsAnsiLeadByte);
    WIN32_FIND_DATAA found{};
    UniqueFind search(::FindFirstFileA(PathBelow(kept.folder, "*", IsAnsiLeadByte).c_str(), &found));
    for (bool more = static_cast<bool>(search); more; more = ::FindNextFileA(search.get(), &found) != FALSE) {
        const uint32_t number = KeptOriginalNumber(kept.descriptor, IsAnsiLeadByte, found.cFileName);
        if (number > kept.last) kept.last = number;
    }
    return kept;
}

ByteString ReadKept(const Text& path) { return ReadWholeFile(path, kDescriptorSizeLimit); }

}  // namespace

bool KeepOriginalDescriptor(const Text& descriptorPath, std::string_view original) {
    const KeptOriginals kept = FindKeptOriginals(descriptorPath);
    if (kept.folder.empty() || !EnsureFolder(LauncherDataFolder()) || !EnsureFolder(kept.folder)) return false;
    if (kept.last != 0 && KeepsSameClient(ReadKept(kept.PathOf(kept.last)), original)) return true;
    const Text next = kept.PathOf(kept.last + 1);
    // Another launcher may have kept it under that name meanwhile: its file stays, as any kept one does.
    return WriteWholeFile(next, original, false) == WriteOutcome::Written ||
           KeepsSameClient(ReadKept(next), original);
}

ByteString LastKeptOriginal(const Text& descriptorPath) {
    const KeptOriginals kept = FindKeptOriginals(descriptorPath);
    return kept.last == 0 ? ByteString() : ReadKept(kept.PathOf(kept.last));
}
