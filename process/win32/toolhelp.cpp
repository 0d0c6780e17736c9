/*
 * Opens a process by id for each question, and a UniqueHandle closes each handle when the wrapper
 * returns. Image paths are read with limited query rights into a buffer that may grow. Owners pair
 * the session id with the user SID, and OwnProcesses captures the launcher's own owner once inside
 * the filter. TerminateProcessIfImage checks the image path and terminates through one handle, so
 * the check and the termination concern the same process.
 */
#include "process/win32/toolhelp.h"

#include <windows.h>
#include <tlhelp32.h>

#include "core/win32/growing_buffer.h"
#include "core/win32/process_snapshot.h"
#include "core/win32/process_user.h"
#include "core/win32/unique_handle.h"

namespace {

// A path may be longer than MAX_PATH.
Text ImagePathOf(HANDLE process) {
    return FillGrowing<char>(MAX_PATH, 3 * kLongestPathUnits,
                             [process](char* buffer, DWORD size) {
                                 // length goes in as the buffer size and comes back as the
                                 // characters written. A too-small buffer returns the full size,
                                 // and any other failure returns 0.
                                 DWORD length = size;
                                 if (::QueryFullProcessImageNameA(process, 0, buffer, &length)) return length;
                                 return ::GetLastError() == ERROR_INSUFFICIENT_BUFFER ? size : DWORD{0};
                             })
        .value_or(Text());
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
    // The launcher's owner is read here, once; each call reads the asked process's owner anew.
    return [launcher = ProcessOwnerOf(::GetCurrentProcessId())](uint32_t id) {
        return IsOwnProcess(ProcessOwnerOf(id), launcher);
    };
}

bool ProcessRuns(uint32_t processId) {
    UniqueHandle process(::OpenProcess(SYNCHRONIZE, FALSE, processId));
    // With a zero timeout, WAIT_TIMEOUT means the handle is not yet signalled, so the process
    // still runs. An ended process is signalled, and a failed open gives false.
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
    // The creation time comes from the opened handle, so the caller learns which process the id
    // named even when none was terminated.
    Termination termination{false, CreationTimeOf(process.get())};
    if (isMeant(ImagePathOf(process.get()))) termination.ended = ::TerminateProcess(process.get(), 0) != FALSE;
    return termination;
}
