#include "tests/support/immutable_mark.h"

#include <windows.h>

#include "core/win32/files.h"
#include "tests/support/temp_folder.h"

namespace {

// Wine's own export: the Linux path of a Windows path; empty off Wine.
std::string UnixPath(const std::string& windowsPath) {
    using UnixFileName = char* CDECL(const WCHAR*);
    auto convert = reinterpret_cast<UnixFileName*>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    if (convert == nullptr) return "";
    std::wstring wide(windowsPath.size() + 1, L'\0');
    int length =
        ::MultiByteToWideChar(CP_ACP, 0, windowsPath.c_str(), -1, wide.data(), static_cast<int>(wide.size()));
    if (length == 0) return "";
    char* unix = convert(wide.c_str());
    if (unix == nullptr) return "";
    std::string path(unix);
    ::HeapFree(::GetProcessHeap(), 0, unix);
    return path;
}

std::string Quoted(const std::string& argument) { return JoinText("\"", argument, "\""); }

// Wine starts a Linux program from CreateProcess but hands back no process to wait for: the shell writes
// chattr's exit status to a file, which is awaited instead.
bool RunChattr(const char* flag, const std::vector<std::string>& unixPaths) {
    TempFolder folder;
    const std::string statusFile = folder.Path("status");
    const std::string unixStatus = UnixPath(statusFile);
    if (unixStatus.empty()) return false;
    std::string command = JoinText("/bin/sh -c \"s=$1; shift; chattr \\\"$@\\\"; echo $? >\\\"$s\\\"\" sh ",
                                   Quoted(unixStatus), " ", flag);
    for (const std::string& path : unixPaths) command = JoinText(command, " ", Quoted(path));
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!::CreateProcessA("Z:\\bin\\sh", command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &started)) {
        return false;
    }
    if (started.hThread != nullptr) ::CloseHandle(started.hThread);
    if (started.hProcess != nullptr) ::CloseHandle(started.hProcess);
    for (int i = 0; i < 500; ++i) {
        std::string status = ReadWholeFile(statusFile);
        if (!status.empty() && status.back() == '\n') return status == "0\n";
        ::Sleep(20);
    }
    return false;
}

}  // namespace

bool ChangeImmutableBit(const char* flag, const std::vector<std::string>& paths) {
    std::vector<std::string> unixPaths;
    for (const std::string& path : paths) {
        unixPaths.push_back(UnixPath(path));
        if (unixPaths.back().empty()) return false;
    }
    return RunChattr(flag, unixPaths);
}

ImmutableMark::ImmutableMark(std::vector<std::string> paths) {
    for (const std::string& path : paths) unixPaths_.push_back(UnixPath(path));
    for (const std::string& path : unixPaths_) {
        if (path.empty()) return;
    }
    applied_ = RunChattr("+i", unixPaths_);
}

ImmutableMark::~ImmutableMark() { Clear(); }

bool ImmutableMark::Clear() {
    if (unixPaths_.empty()) return true;
    bool cleared = RunChattr("-i", unixPaths_);
    if (cleared) unixPaths_.clear();
    return cleared;
}
