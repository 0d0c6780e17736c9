// The decisions of client process control, apart from the calls that carry them out: which listed process
// is a client, whose processes are the launcher's own, how an executable's path in a kernel form is repaired
// and how the client is started.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/pure/process_entry.h"
#include "core/pure/text.h"

// Whether a snapshot entry's executable file name is the name asked for: byte for byte when letter case
// matters, otherwise with ASCII letters folded (double-byte characters are never folded). Entries hold the file
// name alone, so a name with a directory never matches.
bool ExecutableNameMatches(std::string_view exeName, std::string_view name, LetterCase letterCase);

// An executable's path in one of the kernel's forms, as Windows may report it for system programs, made
// usable: "\SystemRoot" (exactly these bytes, letter case significant) becomes the given SystemRoot value,
// and a leading "\??\" is dropped.
Text RepairKernelPath(std::string_view imagePath, std::string_view systemRoot);

// The command line that starts the client below the install directory: its executable's path, quoted so
// that a directory with spaces never starts a file at a shorter prefix of it. Empty for an empty directory.
// The directory is walked by the lead-byte rule of its code page.
Text ClientCommandLine(std::string_view installDirectory, LeadBytePredicate isLeadByte);

// Who runs a process: the session it runs in and its user, by SID as text.
struct ProcessOwner {
    uint32_t sessionId = 0;
    Text userSid;
};

// Whether a process is the launcher's own: it runs in the launcher's session under the launcher's user.
// Another user's clients (fast user switching, a terminal server) and the user's own in another session are
// not; nor is a process whose owner cannot be read (its token refused), and no process is when the launcher's
// own owner cannot be read.
bool IsOwnProcess(const std::optional<ProcessOwner>& process, const std::optional<ProcessOwner>& launcher);

// Whether the process with that id is one to consider (IsOwnProcess, as the system answers it). Asking costs
// calls to the system: it is asked only about entries whose name matches.
using ProcessFilter = std::function<bool(uint32_t id)>;

// The id of the first entry of the walk whose name matches and that the filter takes; 0 when there is none.
// The walk stops there.
uint32_t FirstProcessNamed(const ProcessWalk& walk, std::string_view name, LetterCase letterCase,
                           const ProcessFilter& considered);

// The ids of every entry of the walk whose name matches and that the filter takes, in walk order.
std::vector<uint32_t> ProcessesNamed(const ProcessWalk& walk, std::string_view name, LetterCase letterCase,
                                     const ProcessFilter& considered);

// Whether the executable at this full path is one the name asks for: a process id may have been reused
// by another program since the snapshot listed it. The path is walked by the lead-byte rule of its code page.
bool ImagePathMatches(std::string_view imagePath, std::string_view name, LetterCase letterCase,
                      LeadBytePredicate isLeadByte);
