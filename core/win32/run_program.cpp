#include "core/win32/run_program.h"

#include <windows.h>

#include "core/win32/unique_handle.h"

namespace {

constexpr DWORD kIdleWaitMs = 1000;

}  // namespace

StartedProgram RunProgram(const Text& commandLine) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION started{};
    // CreateProcessA may write into the command line, so it gets a copy of its own.
    Text mutableCommand = commandLine;
    if (!::CreateProcessA(nullptr, mutableCommand.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &started)) {
        return StartedProgram{};
    }
    UniqueHandle process(started.hProcess), thread(started.hThread);
    // The wait ends early when the program ends before it is ever idle.
    ::WaitForInputIdle(process.get(), kIdleWaitMs);
    const bool ended = ::WaitForSingleObject(process.get(), 0) == WAIT_OBJECT_0;
    return StartedProgram{started.dwProcessId, ended};
}
