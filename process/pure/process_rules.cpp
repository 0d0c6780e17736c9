/*
 * Gives the client-process decisions as pure functions over text and a process walk, making no
 * system calls of their own. The name tests feed FirstProcessNamed and ProcessesNamed, which ask
 * the filter only after a name matches, so its system queries are spent on candidates alone.
 * RepairKernelPath and ImagePathMatches work on full paths read elsewhere, and ClientCommandLine
 * builds the quoted path that starts the client.
 */
#include "process/pure/process_rules.h"

#include "core/pure/paths.h"

namespace {

constexpr std::string_view kSystemRootPrefix = "\\SystemRoot";
constexpr std::string_view kNtPathPrefix = "\\??\\";

}  // namespace

bool ExecutableNameMatches(std::string_view exeName, std::string_view name, LetterCase letterCase) {
    if (letterCase == LetterCase::Matters) return CompareText(exeName, name) == 0;
    // Both sides are lowered before comparing, so "Client.EXE" and "client.exe" match here but not
    // when letter case matters.
    return CompareText(LowerText(exeName), LowerText(name)) == 0;
}

Text RepairKernelPath(std::string_view imagePath, std::string_view systemRoot) {
    // Only the leading bytes are tested: for "\SystemRoot\system32\x.exe" the part after the
    // 11-byte prefix, "\system32\x.exe", is joined to systemRoot.
    if (LeftText(imagePath, TextLength(kSystemRootPrefix)) == kSystemRootPrefix) {
        return JoinText(systemRoot, imagePath.substr(kSystemRootPrefix.size()));
    }
    if (LeftText(imagePath, TextLength(kNtPathPrefix)) == kNtPathPrefix) {
        return Text(imagePath.substr(kNtPathPrefix.size()));
    }
    return Text(imagePath);
}

Text ClientCommandLine(std::string_view installDirectory, LeadBytePredicate isLeadByte) {
    if (installDirectory.empty()) return Text();
    return QuotedProgramPath(PathBelow(installDirectory, kClientExecutableName, isLeadByte));
}

bool ImagePathMatches(std::string_view imagePath, std::string_view name, LetterCase letterCase,
                      LeadBytePredicate isLeadByte) {
    const std::size_t slash = LastBackslashIndex(imagePath, isLeadByte);
    // No backslash (npos) means the whole path is a bare file name; otherwise matching starts just
    // after the last one, so "C:\a\b.exe" gives "b.exe".
    const std::size_t fileName = slash == std::string_view::npos ? 0 : slash + 1;
    return ExecutableNameMatches(imagePath.substr(fileName), name, letterCase);
}

bool IsOwnProcess(const std::optional<ProcessOwner>& process, const std::optional<ProcessOwner>& launcher) {
    // Both owners must be known; a missing one on either side gives false.
    return process && launcher && process->sessionId == launcher->sessionId &&
           process->userSid == launcher->userSid;
}

uint32_t FirstProcessNamed(const ProcessWalk& walk, std::string_view name, LetterCase letterCase,
                           const ProcessFilter& considered) {
    uint32_t found = 0;
    walk([&](const ProcessEntry& entry) {
        // The name is tested first, so the filter's system calls are made only for matching names.
        // Returning true keeps the walk going; false stops it at the first accepted entry.
        if (!ExecutableNameMatches(entry.exeName, name, letterCase) || !considered(entry.id)) return true;
        found = entry.id;
        return false;
    });
    return found;
}

std::vector<uint32_t> ProcessesNamed(const ProcessWalk& walk, std::string_view name, LetterCase letterCase,
                                     const ProcessFilter& considered) {
    std::vector<uint32_t> ids;
    walk([&](const ProcessEntry& entry) {
        if (ExecutableNameMatches(entry.exeName, name, letterCase) && considered(entry.id))
            ids.push_back(entry.id);
        // Always true: every entry is seen.
        return true;
    });
    return ids;
}
