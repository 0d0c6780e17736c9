/*
 * Reads the user SID, as text, from a process token: this process's, any process id's, and the
 * parent's, which is found by walking the process list. The parent's SID is read only when the
 * parent still runs and was created no later than this process.
 */
#include "core/win32/process_user.h"

#include <windows.h>
#include <sddl.h>

#include <vector>

#include "core/win32/process_snapshot.h"
#include "core/win32/unique_handle.h"

namespace {

Text TokenUserSid(HANDLE process) {
    HANDLE token = nullptr;
    if (!::OpenProcessToken(process, TOKEN_QUERY, &token)) return Text();
    UniqueHandle ownedToken(token);
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> user(size);
    if (size == 0 || !::GetTokenInformation(token, TokenUser, user.data(), size, &size)) return Text();
    char* text = nullptr;
    if (!::ConvertSidToStringSidA(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid, &text)) return Text();
    UniqueLocalMemory ownedText(text);
    return Text(text);
}

// The process that started this one, as the process list gives it; 0 when it is not listed.
uint32_t ParentProcessId() {
    uint32_t parent = 0;
    VisitProcesses([&parent, self = ::GetCurrentProcessId()](const ProcessEntry& process) {
        if (process.id != self) return true;
        parent = process.parentId;
        return false;
    });
    return parent;
}

}  // namespace

Text CurrentUserSid() { return TokenUserSid(::GetCurrentProcess()); }

Text ProcessUserSid(uint32_t processId) {
    UniqueHandle process(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
    return process ? TokenUserSid(process.get()) : Text();
}

Text ParentProcessUserSid() {
    const uint32_t parentId = ParentProcessId();
    if (parentId == 0) return Text();
    UniqueHandle parent(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, parentId));
    // A zero wait that does not time out means the parent has ended or cannot be waited on, so its
    // id may already name another process.
    if (!parent || ::WaitForSingleObject(parent.get(), 0) != WAIT_TIMEOUT) return Text();
    const uint64_t parentCreated = CreationTimeOf(parent.get()),
                   ownCreated = CreationTimeOf(::GetCurrentProcess());
    // A process created after this one cannot have started it.
    if (parentCreated == 0 || ownCreated == 0 || parentCreated > ownCreated) return Text();
    return TokenUserSid(parent.get());
}
