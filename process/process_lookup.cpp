#include "process/process_lookup.h"

#include "process/pure/process_rules.h"
#include "process/win32/toolhelp.h"

uint32_t FindProcessByName(std::string_view name, LetterCase letterCase) {
    uint32_t found = 0;
    VisitProcesses([&](const ProcessEntry& entry) {
        if (!ExecutableNameMatches(entry.exeName, name, letterCase)) return true;
        found = entry.id;
        return false;
    });
    return found;
}

std::size_t CollectProcessesByName(std::string_view name, std::vector<uint32_t>& ids, LetterCase letterCase) {
    ids.clear();
    VisitProcesses([&](const ProcessEntry& entry) {
        if (ExecutableNameMatches(entry.exeName, name, letterCase)) ids.push_back(entry.id);
        return true;
    });
    return ids.size();
}
