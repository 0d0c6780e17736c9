#include "process/pure/process_rules.h"

#include "core/pure/paths.h"

namespace {

constexpr std::string_view kSystemRootPrefix = "\\SystemRoot";
constexpr std::string_view kNtPathPrefix = "\\??\\";

}  // namespace

bool ExecutableNameMatches(std::string_view exeName, std::string_view name, LetterCase letterCase) {
    if (letterCase == LetterCase::Matters) return CompareText(exeName, name) == 0;
    return CompareText(LowerText(exeName), LowerText(name)) == 0;
}

Text RepairKernelPath(std::string_view imagePath, std::string_view systemRoot) {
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
    const std::size_t fileName = DirectoryWithSlash(imagePath, isLeadByte).size();
    return ExecutableNameMatches(imagePath.substr(fileName), name, letterCase);
}
