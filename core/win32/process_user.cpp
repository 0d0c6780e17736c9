#include "core/win32/process_user.h"

#include <windows.h>
#include <sddl.h>
#include <tlhelp32.h>

#include <vector>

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

DWORD ParentProcessId() {
    UniqueSnapshot snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    const DWORD self = ::GetCurrentProcessId();
    for (BOOL read = snapshot && ::Process32First(snapshot.get(), &entry); read;
         read = ::Process32Next(snapshot.get(), &entry)) {
        if (entry.th32ProcessID == self) return entry.th32ParentProcessID;
    }
    return 0;
}

bool CreationTime(HANDLE process, FILETIME& created) {
    FILETIME exited{}, kernel{}, user{};
    return ::GetProcessTimes(process, &created, &exited, &kernel, &user) != FALSE;
}

}  // namespace

Text CurrentUserSid() { return TokenUserSid(::GetCurrentProcess()); }

Text ProcessUserSid(uint32_t processId) {
    UniqueHandle process(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
    return process ? TokenUserSid(process.get()) : Text();
}

Text ParentProcessUserSid() {
    const DWORD parentId = ParentProcessId();
    if (parentId == 0) return Text();
    UniqueHandle parent(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, parentId));
    FILETIME parentCreated{}, ownCreated{};
    if (!parent || ::WaitForSingleObject(parent.get(), 0) != WAIT_TIMEOUT ||
        !CreationTime(parent.get(), parentCreated) || !CreationTime(::GetCurrentProcess(), ownCreated) ||
        ::CompareFileTime(&parentCreated, &ownCreated) > 0) {
        return Text();
    }
    return TokenUserSid(parent.get());
}
