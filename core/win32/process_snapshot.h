// The system's list of processes, and when a process was created: what every walk over processes and every
// check of a process id's identity reads.
#pragma once

#include <windows.h>

#include <cstdint>

#include "core/pure/process_entry.h"

// Calls visit for every process of a fresh process snapshot, in snapshot order, until it returns false. A
// snapshot that cannot be taken, or whose first entry cannot be read, visits nothing. The snapshot holds
// processes only: threads, modules and heaps would cost the taking and are never walked.
void VisitProcesses(const ProcessVisitor& visit);

// The process's creation time (100 ns units since 1601); 0 when it cannot be read. The system gives the id
// of an ended process to later ones: the id with the creation time names one process for good.
uint64_t CreationTimeOf(HANDLE process);
