/*
 * Finds two things for a process id: a visible top-level window of a given class, and the on-disk
 * path of a loaded module. The window search walks every top-level window through one callback
 * that fills a shared search record. The module search walks a module snapshot of that process.
 */
#include "tests/support/process_window.h"

// tlhelp32.h needs windows.h first.
#include <tlhelp32.h>

#include "core/pure/text.h"
#include "core/win32/unique_handle.h"

namespace {

struct WindowSearch {
    DWORD processId;
    const char* className;
    HWND found = nullptr;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM context) {
    auto* search = reinterpret_cast<WindowSearch*>(context);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    char name[64] = {};
    ::GetClassNameA(window, name, sizeof name);
    // All three tests must pass. Returning FALSE stops EnumWindows, so the first match in
    // enumeration order wins. Class names of 64 characters or more are cut by the buffer and so
    // never match.
    if (owner == search->processId && std::string(name) == search->className && ::IsWindowVisible(window)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

HWND FindProcessWindow(DWORD processId, const char* className) {
    WindowSearch search{processId, className};
    ::EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string LoadedLibraryPath(DWORD processId, const char* libraryName) {
    UniqueSnapshot snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, processId));
    MODULEENTRY32 module{};
    module.dwSize = sizeof module;
    // A null snapshot makes `more` false, so the loop never runs and the result is empty. Both
    // names pass through LowerText before comparing, so case does not matter.
    for (BOOL more = snapshot && ::Module32First(snapshot.get(), &module); more;
         more = ::Module32Next(snapshot.get(), &module)) {
        if (LowerText(module.szModule) == LowerText(libraryName)) return module.szExePath;
    }
    return "";
}
