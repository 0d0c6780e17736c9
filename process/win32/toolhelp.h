// Thin wrappers over the Windows process services: process snapshots, image paths, owners and termination.
// Every snapshot and handle is released before a wrapper returns.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/win32/process_snapshot.h"
#include "process/pure/close_all_passes.h"

// The full path of the process's executable, read with limited query rights; empty when the process cannot be
// opened so. Unlike a module snapshot, which a 32-bit process cannot take of a 64-bit one, this works for
// processes of either bitness.
Text ProcessImagePath(uint32_t processId);

// The session and the user of the process with that id; none when either cannot be read.
std::optional<ProcessOwner> ProcessOwnerOf(uint32_t processId);

// The launcher's own processes (IsOwnProcess): its owner is read once, when the filter is made, and a
// process's when the filter is asked about it.
ProcessFilter OwnProcesses();

// Whether the process runs: one that Windows still lists after its end does not, and neither does one that
// cannot be opened to tell.
bool ProcessRuns(uint32_t processId);

// The process's creation time (100 ns units since 1601); 0 when it cannot be opened.
uint64_t ProcessCreationTime(uint32_t processId);

// Opens the process, lets isMeant look at its executable's full path (empty when it cannot be read), and
// terminates it with exit code 0 only when isMeant agrees: a process id may have been reused by another
// program since it was listed. Whether the termination was done, and the creation time of the process
// opened.
Termination TerminateProcessIfImage(uint32_t processId,
                                    const std::function<bool(std::string_view imagePath)>& isMeant);
