// How the launcher and its skin engine load libraries: by full path only, with what those import taken from
// the system folder, so that no library placed beside the exe, in the current folder or on PATH runs inside
// them. Every library load of both goes through this header (scripts/check-library-loads.sh holds them to
// it); header only, as the engine links no launcher code.
#pragma once

#include <windows.h>

// Whether the loader knows the LOAD_LIBRARY_SEARCH_* flags: Windows 8 and later, and Windows 7 with its loader
// update (KB2533623), which brought AddDllDirectory with it. Bound at run time, as Windows 7 may lack them.
inline bool LibrarySearchFlagsKnown() {
    return ::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "AddDllDirectory") != nullptr;
}

// First thing in every run: libraries loaded by name, by the process or by Windows' own libraries on its
// behalf (the window system's theme and composition libraries, the shell's helpers), come from the system
// folder alone. Without the loader update only the current folder can be taken out of the search (the
// fallback Windows documents); the exe's own folder then stays first, which the engine's imports, Windows'
// own known libraries, do not depend on.
inline void LimitLibrarySearchToSystemFolder() {
    using SetDefaultDllDirectoriesCall = BOOL(WINAPI*)(DWORD);
    const auto setDefaultDirectories = reinterpret_cast<SetDefaultDllDirectoriesCall>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories")));
    if (setDefaultDirectories != nullptr && setDefaultDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32)) return;
    ::SetDllDirectoryW(L"");
}

// The library at this full path; what it imports comes from the system folder (without the search flags:
// from the library's own folder first, then the system's, never from the current folder first).
inline HMODULE LoadLibraryByFullPath(const wchar_t* fullPath) {
    return ::LoadLibraryExW(
        fullPath, nullptr,
        LibrarySearchFlagsKnown() ? LOAD_LIBRARY_SEARCH_SYSTEM32 : LOAD_WITH_ALTERED_SEARCH_PATH);
}

// The system folder into path, as GetSystemDirectoryW gives it; its length, 0 when it cannot be had.
inline UINT SystemFolder(wchar_t (&path)[MAX_PATH]) {
    UINT length = ::GetSystemDirectoryW(path, MAX_PATH);
    // A result of MAX_PATH or more is the size needed: the folder did not fit.
    return length < MAX_PATH ? length : 0;
}

// One of Windows' own libraries, by its full path in the system folder.
inline HMODULE LoadSystemLibrary(const wchar_t* name) {
    wchar_t path[MAX_PATH];
    UINT length = SystemFolder(path);
    if (length == 0 || length >= MAX_PATH - 1) return nullptr;
    path[length++] = L'\\';
    for (; *name != L'\0'; ++name) {
        if (length >= MAX_PATH - 1) return nullptr;
        path[length++] = *name;
    }
    path[length] = L'\0';
    return LoadLibraryByFullPath(path);
}
