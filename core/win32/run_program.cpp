#include "core/win32/run_program.h"

#include <windows.h>

#include "core/win32/unique_handle.h"

namespace {

WORD ShowCommand(int showMode) {
    static constexpr WORD kCommands[] = {SW_HIDE,          SW_SHOWNORMAL,     SW_SHOWMINIMIZED,
                                         SW_SHOWMAXIMIZED, SW_SHOWNOACTIVATE, SW_MINIMIZE};
    int index = showMode < 1 ? 1 : (showMode > 6 ? 6 : showMode);
    return kCommands[index - 1];
}

}  // namespace

bool RunProgram(const Text& commandLine, bool wait, int showMode) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = ShowCommand(showMode);
    PROCESS_INFORMATION started{};
    // CreateProcessA may write into the command line, so it gets a copy of its own.
    Text mutableCommand = commandLine;
    if (!::CreateProcessA(nullptr, mutableCommand.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &started)) {
        return false;
    }
    UniqueHandle process(started.hProcess);
    UniqueHandle thread(started.hThread);
    if (wait) {
        ::WaitForSingleObject(process.get(), INFINITE);
    } else {
        ::WaitForInputIdle(process.get(), 1000);
    }
    return true;
}
