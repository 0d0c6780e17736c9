/*
 * Runs Linux programs from a Windows test under Wine. UnixPath converts a Windows path through a
 * function Wine exports from kernel32. RunUnixCommand starts /bin/sh through drive Z: and learns
 * the program's result from a status file in a TempFolder. MakeUnixLink uses both to run ln -s.
 */
#include "tests/support/unix_command.h"

#include <windows.h>

#include "core/win32/files.h"
#include "tests/support/temp_folder.h"

namespace {

std::string Quoted(const std::string& argument) { return JoinText("\"", argument, "\""); }

}  // namespace

std::string UnixPath(const std::string& windowsPath) {
    using UnixFileName = char* CDECL(const WCHAR*);
    // The function is looked up at run time. When kernel32 does not export it, every caller gets
    // an empty result or false.
    auto convert = reinterpret_cast<UnixFileName*>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    if (convert == nullptr) return "";
    // One wide character per byte, plus the terminator, is always enough: MultiByteToWideChar
    // yields no more UTF-16 units than there are input bytes.
    std::wstring wide(windowsPath.size() + 1, L'\0');
    int length =
        ::MultiByteToWideChar(CP_ACP, 0, windowsPath.c_str(), -1, wide.data(), static_cast<int>(wide.size()));
    if (length == 0) return "";
    // The returned buffer comes from the process heap; it is copied into path and then released
    // with HeapFree.
    char* unix = convert(wide.c_str());
    if (unix == nullptr) return "";
    std::string path(unix);
    ::HeapFree(::GetProcessHeap(), 0, unix);
    return path;
}

// Wine starts a Linux program from CreateProcess but hands back no process to wait for: the shell writes the
// program's exit status to a file, which is awaited instead.
bool RunUnixCommand(const std::string& program, const std::vector<std::string>& arguments) {
    TempFolder folder;
    const std::string statusFile = folder.Path("status");
    const std::string unixStatus = UnixPath(statusFile);
    if (unixStatus.empty()) return false;
    // The script takes the status path as $1 and shifts it off. It then runs "$@" (the program and
    // its arguments) and writes $? and a newline to that file. The lone sh that follows fills $0.
    std::string command = JoinText("/bin/sh -c \"s=$1; shift; \\\"$@\\\"; echo $? >\\\"$s\\\"\" sh ",
                                   Quoted(unixStatus), " ", Quoted(program));
    for (const std::string& argument : arguments) command = JoinText(command, " ", Quoted(argument));
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!::CreateProcessA("Z:\\bin\\sh", command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &started)) {
        return false;
    }
    if (started.hThread != nullptr) ::CloseHandle(started.hThread);
    // Both handles are closed at once, because no usable process comes back to wait on.
    if (started.hProcess != nullptr) ::CloseHandle(started.hProcess);
    // Polls up to 500 times at 20 ms intervals, about 10 s in all. Only a status ending in a
    // newline counts, since a shorter file may still be being written.
    for (int i = 0; i < 500; ++i) {
        std::string status = ReadWholeFile(statusFile);
        // Exit status 0 writes "0\n"; any other status gives false.
        if (!status.empty() && status.back() == '\n') return status == "0\n";
        ::Sleep(20);
    }
    return false;
}

bool MakeUnixLink(const std::string& linkPath, const std::string& targetPath) {
    const std::string target = UnixPath(targetPath), link = UnixPath(linkPath);
    // Both paths must convert first. With -s and the target given first, ln makes the link at link
    // pointing to target.
    return !target.empty() && !link.empty() && RunUnixCommand("ln", {"-s", target, link});
}
