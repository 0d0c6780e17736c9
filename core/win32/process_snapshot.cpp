/*
 * Walks a fresh process snapshot, handing each entry to a visitor, and reads a process's creation
 * time by joining its FILETIME's two halves into one 64-bit count.
 */
#include "core/win32/process_snapshot.h"

// tlhelp32.h needs windows.h first.
#include <tlhelp32.h>

#include "core/win32/unique_handle.h"

void VisitProcesses(const ProcessVisitor& visit) {
    UniqueSnapshot snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot) return;
    PROCESSENTRY32 entry{};
    // Process32First fails unless dwSize is set first, and nothing would then be visited.
    entry.dwSize = sizeof entry;
    for (BOOL read = ::Process32First(snapshot.get(), &entry); read;
         read = ::Process32Next(snapshot.get(), &entry)) {
        if (!visit(ProcessEntry{entry.th32ProcessID, entry.szExeFile, entry.th32ParentProcessID})) return;
    }
}

uint64_t CreationTimeOf(HANDLE process) {
    FILETIME created{}, exited{}, kernel{}, user{};
    if (!::GetProcessTimes(process, &created, &exited, &kernel, &user)) return 0;
    return (static_cast<uint64_t>(created.dwHighDateTime) << 32) | created.dwLowDateTime;
}
