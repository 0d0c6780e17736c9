// Thin wrappers over the Windows process services: process and module snapshots, termination and the system
// directory. Every snapshot and handle is released before a wrapper returns.
#pragma once

#include <cstdint>
#include <functional>

#include "process/pure/process_rules.h"

// What a process snapshot takes in; either way only its processes are walked.
enum class SnapshotScope : uint32_t {
    Processes = 2,   // TH32CS_SNAPPROCESS
    Everything = 15  // TH32CS_SNAPALL
};

// Calls visit for every process in snapshot order until it returns false. A snapshot that cannot be taken,
// or whose first entry cannot be read, visits nothing.
void VisitProcesses(SnapshotScope scope, const std::function<bool(const ProcessEntry&)>& visit);

// The full path of the process's first module, its executable, as the module snapshot gives it; empty when
// the snapshot cannot be taken or its first entry cannot be read.
Text FirstModulePath(uint32_t processId);

// The system directory as GetSystemDirectoryA gives it into 255 bytes; empty on failure.
Text SystemDirectory();

// Opens the process, lets isMeant look at its executable's full path (empty when it cannot be read), and
// terminates it with exit code 0 only when isMeant agrees: a process id may have been reused by another
// program since it was listed. True when the termination was done.
bool TerminateProcessIfImage(uint32_t processId, const std::function<bool(std::string_view imagePath)>& isMeant);
