// Files and folders that refuse every change, as a folder below Program Files refuses a user's writes on
// Windows: Wine has no such rights, so the Linux immutable bit (chattr +i) stands in for them, and writes
// then fail with "access denied". Only root may set it. Marks are undone when the object ends; a test that
// crashes leaves them to the ctest clean-up (tests/support/immutable_cleanup.sh), which clears them in every
// test folder.
#pragma once

#include <string>
#include <vector>

class ImmutableMark {
public:
    // Marks the paths (Windows paths under Wine), in order.
    explicit ImmutableMark(std::vector<std::string> paths);
    ~ImmutableMark();
    ImmutableMark(const ImmutableMark&) = delete;
    ImmutableMark& operator=(const ImmutableMark&) = delete;

    // Whether every path was marked; false when not run as root or not under Wine.
    bool Applied() const { return applied_; }
    // Undoes the marks now; true when every one was cleared.
    bool Clear();

    static constexpr const char* kSkipReason =
        "needs root under Wine: the immutable bit (chattr +i) stands in for Windows rights, and only root may set "
        "it";

private:
    std::vector<std::string> unixPaths_;
    bool applied_ = false;
};

// Runs chattr with the flag ("+i" or "-i") on the Windows paths; true when it ended with success.
bool ChangeImmutableBit(const char* flag, const std::vector<std::string>& paths);
