/*
 * Sets and clears the immutable bit by turning each Windows path into its Unix form with UnixPath
 * and running chattr once over all of them. The constructor marks nothing when any path has no
 * Unix form. Clear forgets the paths only after chattr succeeds, so the destructor's Clear tries a
 * failed clearing again.
 */
#include "tests/support/immutable_mark.h"

#include <windows.h>

#include "tests/support/unix_command.h"

namespace {

bool RunChattr(const char* flag, const std::vector<std::string>& unixPaths) {
    // The flag goes first so that chattr reads it before the paths.
    std::vector<std::string> arguments{flag};
    arguments.insert(arguments.end(), unixPaths.begin(), unixPaths.end());
    return RunUnixCommand("chattr", arguments);
}

}  // namespace

bool ChangeImmutableBit(const char* flag, const std::vector<std::string>& paths) {
    std::vector<std::string> unixPaths;
    for (const std::string& path : paths) {
        unixPaths.push_back(UnixPath(path));
        if (unixPaths.back().empty()) return false;
    }
    return RunChattr(flag, unixPaths);
}

ImmutableMark::ImmutableMark(std::vector<std::string> paths) {
    for (const std::string& path : paths) unixPaths_.push_back(UnixPath(path));
    for (const std::string& path : unixPaths_) {
        if (path.empty()) return;
    }
    applied_ = RunChattr("+i", unixPaths_);
}

ImmutableMark::~ImmutableMark() { Clear(); }

bool ImmutableMark::Clear() {
    if (unixPaths_.empty()) return true;
    bool cleared = RunChattr("-i", unixPaths_);
    if (cleared) unixPaths_.clear();
    return cleared;
}
