#include "core/win32/run_program.h"

#include <windows.h>

#include "core/win32/unique_handle.h"

namespace {

constexpr DWORD kIdleWaitMs = 1000;

WORD ShowCommand(int showMode) {
    static constexpr WORD kCommands[] = {SW_HIDE,          SW_SHOWNORMAL,     SW_SHOWMINIMIZED,
                                         SW_SHOWMAXIMIZED, SW_SHOWNOACTIVATE, SW_MINIMIZE};
    int index = showMode < 1 ? 1 : (showMode > 6 ? 6 : showMode);
    return kCommands[index - 1];
}

struct Started {
    UniqueHandle process;
    DWORD processId = 0;
};

Started Start(const Text& commandLine, int showMode) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = ShowCommand(showMode);
    PROCESS_INFORMATION started{};
    // CreateProcessA may write into the command line, so it gets a copy of its own.
    Text mutableCommand = commandLine;
    if (!::CreateProcessA(nullptr, mutableCommand.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &started)) {
        return Started{};
    }
    UniqueHandle thread(started.hThread);
    return Started{UniqueHandle(started.hProcess), started.dwProcessId};
}

}  // namespace

bool RunProgram(const Text& commandLine, WaitFor waitFor, int showMode) {
    if (waitFor == WaitFor::Idle) return StartUntilIdle(commandLine, showMode).processId != 0;
    Started started = Start(commandLine, showMode);
    if (!started.process) return false;
    ::WaitForSingleObject(started.process.get(), INFINITE);
    return true;
}

StartedProgram StartUntilIdle(const Text& commandLine, int showMode) {
    Started started = Start(commandLine, showMode);
    if (!started.process) return StartedProgram{};
    // The wait ends early when the program ends before it is ever idle.
    ::WaitForInputIdle(started.process.get(), kIdleWaitMs);
    const bool ended = ::WaitForSingleObject(started.process.get(), 0) == WAIT_OBJECT_0;
    return StartedProgram{started.processId, ended};
}
