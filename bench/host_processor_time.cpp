#include "bench/host_processor_time.h"

#include <windows.h>

#include <cmath>
#include <cstdlib>
#include <functional>

#include "core/pure/text.h"
#include "core/win32/unique_handle.h"

namespace {

constexpr char kHostProc[] = "Z:\\proc\\";

// The whole of a /proc file: its size reads as 0, so it is read until the end comes.
std::string ReadProcFile(const std::string& path) {
    UniqueFile file(::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, 0, nullptr));
    if (!file) return std::string();
    std::string bytes;
    char buffer[4096];
    DWORD read = 0;
    while (::ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr) && read > 0) bytes.append(buffer, read);
    return bytes;
}

// Calls visit with the name of every entry of the folder whose name is all digits: process and thread ids.
void ForEachNumberedEntry(const std::string& folder, const std::function<void(const std::string&)>& visit) {
    WIN32_FIND_DATAA found{};
    UniqueFind search(::FindFirstFileA((folder + "*").c_str(), &found));
    if (!search) return;
    do {
        const std::string name = found.cFileName;
        if (!name.empty() && name.find_first_not_of("0123456789") == std::string::npos) visit(name);
    } while (::FindNextFileA(search.get(), &found));
}

bool SameIgnoringCase(std::string_view a, std::string_view b) { return LowerText(a) == LowerText(b); }

// The Wine prefix in a host process's environment. Other Wine prefixes on the same host run programs at
// the very same Windows paths; only the prefix tells this one's processes apart.
std::string WinePrefixOf(const std::string& procFolder) {
    const std::string environment = '\0' + ReadProcFile(procFolder + "environ");
    const std::string key = std::string(1, '\0') + "WINEPREFIX=";
    const std::size_t at = environment.find(key);
    if (at == std::string::npos) return std::string();
    const std::size_t start = at + key.size();
    return environment.substr(start, environment.find('\0', start) - start);
}

}  // namespace

HostProcess::HostProcess(const std::string& exePath) {
    static const std::string ownPrefix = WinePrefixOf(std::string(kHostProc) + "self\\");
    int matches = 0;
    ForEachNumberedEntry(kHostProc, [&](const std::string& pid) {
        const std::string folder = kHostProc + pid + "\\";
        const std::string commandLine = ReadProcFile(folder + "cmdline");
        // Wine gives the host process the Windows command line, one argument after the other.
        if (SameIgnoringCase(commandLine.substr(0, commandLine.find('\0')), exePath) &&
            WinePrefixOf(folder) == ownPrefix) {
            procFolder_ = folder;
            ++matches;
        }
    });
    // Two processes at that path would make every figure doubtful.
    if (matches != 1) procFolder_.clear();
}

double HostProcess::ProcessorMs() const {
    if (procFolder_.empty()) return NAN;
    // schedstat: nanoseconds on a processor, nanoseconds waiting for one, time slices. A thread that ends
    // between two readings takes its time along; the launcher's threads live as long as it does.
    double nanoseconds = 0;
    bool any = false;
    ForEachNumberedEntry(procFolder_ + "task\\", [&](const std::string& tid) {
        const std::string schedstat = ReadProcFile(procFolder_ + "task\\" + tid + "\\schedstat");
        if (schedstat.empty()) return;
        nanoseconds += std::strtod(schedstat.c_str(), nullptr);
        any = true;
    });
    return any ? nanoseconds / 1e6 : NAN;
}
