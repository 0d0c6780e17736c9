// The passes of a close-all click, apart from the calls that carry them out: which process each pass ends,
// and which ones it passes over.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <set>

#include "process/pure/process_rules.h"

// A process as one click knows it. The system gives the id of an ended process to later ones; the id with
// the creation time names one process for good. A creation time of 0 is one that could not be had.
struct ProcessIdentity {
    uint32_t id = 0;
    uint64_t creationTime = 0;
    auto operator<=>(const ProcessIdentity&) const = default;
};

// The processes that one click has ended, or failed to end: its later passes pass over them. An ended
// process can still be listed for a while, and ending it again fails, so a pass spent on it would leave a
// client running; one that resisted would resist every pass.
using HandledProcesses = std::set<ProcessIdentity>;

// A termination attempt: the process that was opened (creation time 0 when none could be) and whether it
// was ended.
struct Termination {
    bool ended = false;
    uint64_t creationTime = 0;
};

// What the passes need of the system.
struct ProcessControl {
    ProcessWalk walk;
    // Whether the process is the launcher's own (IsOwnProcess): no other is counted, chosen or ended.
    ProcessFilter isOwn;
    // The creation time of the process with that id; 0 when it cannot be had.
    std::function<uint64_t(uint32_t id)> creationTime;
    // Ends the process with exit code 0, once its executable has been checked again to be one of the name
    // the passes look for.
    std::function<Termination(uint32_t id)> terminate;
    // A pause in which window events go on.
    std::function<void(int32_t ms)> pause;
};

// The process that one pass ends: the first entry of the walk whose name matches, that the click has not
// handled and that is the launcher's own; 0 when there is none. A handled id that now names a process
// created since is a new process; one whose creation time cannot be had now, or could not be then, counts as
// handled. The walk stops at the chosen entry, since a pass needs nothing after it.
uint32_t ChooseProcessToTerminate(const ProcessControl& system, std::string_view name, LetterCase letterCase,
                                  const HandledProcesses& handled);

// One pass: ends the chosen process and adds it to the handled ones, ended or not. True when it was ended.
bool TerminateProcessByName(const ProcessControl& system, std::string_view name, LetterCase letterCase,
                            HandledProcesses& handled);

// A close-all click: counts the launcher's own processes of that name (ASCII case ignored) once, then makes
// that many passes, each followed by a pause of 100 ms, the last one too; the pause gives a process just
// ended the time to go. A click that runs inside one of the pauses keeps a record of its own.
void CloseAllProcesses(const ProcessControl& system, std::string_view name);
