#include "tests/support/standin_fixture.h"

#include <windows.h>

#include "core/pure/descriptor.h"
#include "core/pure/paths.h"
#include "core/win32/files.h"
#include "core/win32/wide_text.h"
#include "process/process_lookup.h"
#include "tests/support/process_window.h"
#include "tests/support/wait.h"

namespace {

// The stand-in under its own name and as the decoy of the launch tests.
constexpr std::string_view kClientLikeNames[] = {"Tavrik.exe", "Decoy.exe"};

// On a 64-bit Windows the stand-in is its 64-bit build: there the clients may be 64-bit programs, which the
// 32-bit launcher sees only through what Windows lets it see across bitness. CMake gives a host path; under
// Wine the host's root is drive Z:.
Text StandinExePath() {
    // When IsWow64Process fails or reports FALSE (a 32-bit Windows, or a 64-bit process), the path
    // stays STANDIN_EXE_PATH.
    BOOL onWow64 = FALSE;
    Text path =
        ::IsWow64Process(::GetCurrentProcess(), &onWow64) && onWow64 ? STANDIN64_EXE_PATH : STANDIN_EXE_PATH;
    for (char& c : path) {
        if (c == '/') c = '\\';
    }
    // A host path /home/x/standin.exe becomes \home\x\standin.exe and then Z:\home\x\standin.exe.
    // A path already starting with a drive letter stays as it is.
    return path.starts_with("\\") ? JoinText("Z:", path) : path;
}

// Split in UTF-16: in the ANSI code page a backslash byte may be the second byte of a character (表 in 932).
void CreateDirectories(const Text& directory) {
    const std::wstring wide = WideFromAnsi(directory);
    // The search starts at index 3 to skip the backslash of a drive root such as "C:\". Each later
    // backslash ends a prefix, and prefixes are created from the outside in. A path ending in a
    // backslash therefore creates itself last. Failures, such as a folder that already exists, are
    // ignored.
    for (std::size_t slash = wide.find(L'\\', 3); slash != std::wstring::npos;
         slash = wide.find(L'\\', slash + 1)) {
        ::CreateDirectoryW(wide.substr(0, slash).c_str(), nullptr);
    }
}

void RemoveTree(const Text& directory) {
    WIN32_FIND_DATAA found;
    // Names are joined to directory directly, so it must end in a backslash. Subdirectories are
    // passed on with one added.
    UniqueFind search(::FindFirstFileA(JoinText(directory, "*").c_str(), &found));
    for (BOOL more = static_cast<bool>(search); more; more = ::FindNextFileA(search.get(), &found)) {
        Text name = found.cFileName;
        if (name == "." || name == "..") continue;
        Text path = JoinText(directory, name);
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            RemoveTree(JoinText(path, "\\"));
        } else {
            ::DeleteFileA(path.c_str());
        }
    }
    // Errors are ignored throughout. A file that cannot be deleted stays, and then the removal of
    // its directory fails as well.
    search.reset();
    ::RemoveDirectoryA(directory.c_str());
}

// Waits at most 5 s and ignores the result, so a process that does not end holds up SetUp or
// TearDown for no longer than that.
void EndAndWait(HANDLE process) {
    ::TerminateProcess(process, 0);
    ::WaitForSingleObject(process, 5000);
}

}  // namespace

void StandinTest::SetUp() {
    EndAllClients();  // left over from a test run that was cut short
    // testNumber counts across all tests of this process, so each test gets a root of its own even
    // when an earlier one could not be removed.
    static int testNumber = 0;
    char temp[MAX_PATH];
    ::GetTempPathA(sizeof temp, temp);
    // For process 1234 and the third test this gives something like
    // ...\Temp\vornex-process-1234-3\.
    root_ = JoinText(temp, "vornex-process-", std::to_string(::GetCurrentProcessId()), "-",
                     std::to_string(++testNumber), "\\");
    RemoveTree(root_);
    CreateDirectories(root_);
}

void StandinTest::TearDown() {
    EndAllClients();
    RemoveTree(root_);
}

void StandinTest::EndAllClients() {
    // started_ is emptied right after, so each kept handle is ended only once.
    for (UniqueHandle& process : started_) EndAndWait(process.get());
    started_.clear();
    // Clients that the code under test started are known by name only.
    for (std::string_view name : kClientLikeNames) {
        std::vector<uint32_t> ids;
        // Lookup by name also reaches processes left by earlier runs. A process that cannot be
        // opened for terminate and wait is skipped.
        CollectProcessesByName(name, ids);
        for (uint32_t id : ids) {
            UniqueHandle process(::OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id));
            if (process) EndAndWait(process.get());
        }
    }
}

Text StandinTest::MakeInstall(std::string_view relative, std::string_view id, std::string_view exeName) {
    // The outer PathBelow with an empty name gives the directory the trailing backslash that the
    // header promises.
    Text directory = PathBelow(PathBelow(root_, relative, IsAnsiLeadByte), "", IsAnsiLeadByte);
    CreateDirectories(JoinText(directory, "META-INF\\AIR\\"));
    // A failed copy is reported but does not stop the test, so the descriptor is still written.
    EXPECT_TRUE(
        ::CopyFileA(StandinExePath().c_str(), PathBelow(directory, exeName, IsAnsiLeadByte).c_str(), FALSE))
        << "copying " << StandinExePath();
    WriteDescriptor(directory, JoinText("<?xml version=\"1.0\"?>\r\n<application>\r\n  <id>", id,
                                        "</id>\r\n  <filename>Tavrik</filename>\r\n</application>\r\n"));
    return directory;
}

uint32_t StandinTest::Start(const Text& exePath) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    // CreateProcessA needs a writable command line, hence data() of this copy. The quoted path
    // serves as argument zero.
    Text command = JoinText("\"", exePath, "\"");
    if (!::CreateProcessA(exePath.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &info)) {
        ADD_FAILURE() << "cannot start " << exePath << ": error " << ::GetLastError();
        return 0;
    }
    ::CloseHandle(info.hThread);
    // Only the process handle is kept; the thread handle is closed above. EndAllClients ends the
    // process through it, and RunToEnd waits on it.
    started_.emplace_back(info.hProcess);
    return info.dwProcessId;
}

uint32_t StandinTest::StartReady(const Text& exePath) {
    uint32_t id = Start(exePath);
    EXPECT_TRUE(id != 0 && WaitForStandinWindow(id)) << exePath << " shows no window";
    return id;
}

long StandinTest::RunToEnd(const Text& exePath) {
    if (Start(exePath) == 0) return -1;
    // Start appended this process's handle last, so back() is the one just started.
    HANDLE process = started_.back().get();
    DWORD exitCode = 0;
    if (::WaitForSingleObject(process, 10000) != WAIT_OBJECT_0 || !::GetExitCodeProcess(process, &exitCode))
        return -1;
    return static_cast<long>(exitCode);
}

void WriteDescriptor(const Text& installDirectory, std::string_view content) {
    // CREATE_ALWAYS replaces any existing file, so afterwards it holds exactly the given content.
    // CreateFileA creates no folders, so those on the way must already exist.
    UniqueFile file(::CreateFileA(PathBelow(installDirectory, kDescriptorRelativePath, IsAnsiLeadByte).c_str(),
                                  GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    EXPECT_TRUE(::WriteFile(file.get(), content.data(), static_cast<DWORD>(content.size()), &written, nullptr));
}

Text DescriptorIdIn(const Text& installDirectory) {
    // A descriptor in which no id is found gives empty Text.
    return ExtractDescriptorId(ReadWholeFile(PathBelow(installDirectory, kDescriptorRelativePath, IsAnsiLeadByte)))
        .value_or(Text());
}

bool WaitForStandinWindow(uint32_t processId, std::string_view caption, int timeoutMs) {
    return WaitUntil(
        [&] {
            HWND window = FindProcessWindow(processId, "TavrikStandin");
            char shown[256] = {};
            if (window != nullptr) ::GetWindowTextA(window, shown, sizeof shown);
            return window != nullptr && (caption.empty() || caption == shown);
        },
        static_cast<DWORD>(timeoutMs));
}

bool WaitUntilNoneNamed(std::string_view name, int timeoutMs) {
    return WaitUntil([&] { return FindProcessByName(name) == 0; }, static_cast<DWORD>(timeoutMs));
}

bool IsRunning(uint32_t processId) {
    UniqueHandle process(::OpenProcess(SYNCHRONIZE, FALSE, processId));
    // A zero wait returns WAIT_TIMEOUT only while the process object is unsignalled. An id that
    // cannot be opened counts as not running.
    return process && ::WaitForSingleObject(process.get(), 0) == WAIT_TIMEOUT;
}

bool WaitUntilEnded(uint32_t processId, int timeoutMs) {
    return WaitUntil([&] { return !IsRunning(processId); }, static_cast<DWORD>(timeoutMs));
}
