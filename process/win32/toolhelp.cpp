#include "process/win32/toolhelp.h"

#include <windows.h>
#include <tlhelp32.h>

#include "core/win32/unique_handle.h"

void VisitProcesses(const ProcessVisitor& visit) {
    UniqueSnapshot snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot) return;
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL read = ::Process32First(snapshot.get(), &entry); read;
         read = ::Process32Next(snapshot.get(), &entry)) {
        if (!visit(ProcessEntry{entry.th32ProcessID, entry.szExeFile})) return;
    }
}

Text FirstModulePath(uint32_t processId) {
    UniqueSnapshot snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, processId));
    if (!snapshot) return Text();
    MODULEENTRY32 module{};
    module.dwSize = sizeof module;
    if (!::Module32First(snapshot.get(), &module)) return Text();
    return module.szExePath;
}

Text SystemDirectory() {
    char buffer[255];
    UINT length = ::GetSystemDirectoryA(buffer, sizeof buffer);
    // A result of the buffer's size or more is the size needed: the directory did not fit.
    return length == 0 || length >= sizeof buffer ? Text() : Text(buffer, length);
}

namespace {

Text ImagePathOf(HANDLE process) {
    char buffer[MAX_PATH * 4];
    DWORD length = sizeof buffer;
    return ::QueryFullProcessImageNameA(process, 0, buffer, &length) ? Text(buffer, length) : Text();
}

uint64_t CreationTimeOf(HANDLE process) {
    FILETIME created{}, exited{}, kernel{}, user{};
    if (!::GetProcessTimes(process, &created, &exited, &kernel, &user)) return 0;
    return (static_cast<uint64_t>(created.dwHighDateTime) << 32) | created.dwLowDateTime;
}

}  // namespace

uint64_t ProcessCreationTime(uint32_t processId) {
    UniqueHandle process(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
    return process ? CreationTimeOf(process.get()) : 0;
}

Termination TerminateProcessIfImage(uint32_t processId,
                                    const std::function<bool(std::string_view imagePath)>& isMeant) {
    UniqueHandle process(::OpenProcess(PROCESS_TERMINATE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
    if (!process) return Termination{};
    Termination termination{false, CreationTimeOf(process.get())};
    if (isMeant(ImagePathOf(process.get()))) termination.ended = ::TerminateProcess(process.get(), 0) != FALSE;
    return termination;
}
