#include "process/win32/toolhelp.h"

#include <windows.h>
#include <tlhelp32.h>

#include "core/win32/process_user.h"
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

namespace {

// A path may be longer than MAX_PATH: the buffer grows until it fits (32767 UTF-16 units, three bytes each at
// most in the ANSI code page).
Text ImagePathOf(HANDLE process) {
    constexpr std::size_t kLongestPath = 32767 * 3;
    Text path(MAX_PATH, '\0');
    for (;;) {
        DWORD length = static_cast<DWORD>(path.size());
        if (::QueryFullProcessImageNameA(process, 0, path.data(), &length)) {
            path.resize(length);
            return path;
        }
        if (::GetLastError() != ERROR_INSUFFICIENT_BUFFER || path.size() > kLongestPath) return Text();
        path.resize(path.size() * 2);
    }
}

uint64_t CreationTimeOf(HANDLE process) {
    FILETIME created{}, exited{}, kernel{}, user{};
    if (!::GetProcessTimes(process, &created, &exited, &kernel, &user)) return 0;
    return (static_cast<uint64_t>(created.dwHighDateTime) << 32) | created.dwLowDateTime;
}

}  // namespace

Text ProcessImagePath(uint32_t processId) {
    UniqueHandle process(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
    return process ? ImagePathOf(process.get()) : Text();
}

std::optional<ProcessOwner> ProcessOwnerOf(uint32_t processId) {
    DWORD sessionId = 0;
    if (!::ProcessIdToSessionId(processId, &sessionId)) return std::nullopt;
    Text userSid = ProcessUserSid(processId);
    if (userSid.empty()) return std::nullopt;
    return ProcessOwner{sessionId, std::move(userSid)};
}

ProcessFilter OwnProcesses() {
    return [launcher = ProcessOwnerOf(::GetCurrentProcessId())](uint32_t id) {
        return IsOwnProcess(ProcessOwnerOf(id), launcher);
    };
}

bool ProcessRuns(uint32_t processId) {
    UniqueHandle process(::OpenProcess(SYNCHRONIZE, FALSE, processId));
    return process && ::WaitForSingleObject(process.get(), 0) == WAIT_TIMEOUT;
}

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
