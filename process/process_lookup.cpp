/*
 * Both lookups walk a fresh snapshot through the shared name rules, keeping only the launcher's
 * own processes; collecting overwrites the caller's list.
 */
#include "process/process_lookup.h"

#include "process/pure/process_rules.h"
#include "process/win32/toolhelp.h"

uint32_t FindProcessByName(std::string_view name, LetterCase letterCase) {
    return FirstProcessNamed(VisitProcesses, name, letterCase, OwnProcesses());
}

std::size_t CollectProcessesByName(std::string_view name, std::vector<uint32_t>& ids, LetterCase letterCase) {
    ids = ProcessesNamed(VisitProcesses, name, letterCase, OwnProcesses());
    return ids.size();
}
