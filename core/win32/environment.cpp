#include "core/win32/environment.h"

#include <windows.h>

#include <string>

#include "core/pure/paths.h"
#include "core/win32/growing_buffer.h"
#include "core/win32/system_library.h"
#include "core/win32/wide_text.h"

namespace {

// GetModuleFileNameA truncates silently when the buffer is short, and then says it filled it.
Text ModuleFileName() {
    return FillGrowing<char>(MAX_PATH, 3 * kLongestPathUnits,
                             [](char* buffer, DWORD size) { return ::GetModuleFileNameA(nullptr, buffer, size); })
        .value_or(Text());
}

}  // namespace

Text ProgramPath() {
    static const Text path = ModuleFileName();
    return path;
}

Text RunDirectory() {
    static const Text directory = DirectoryOfPath(ProgramPath(), IsAnsiLeadByte);
    return directory;
}

Text SystemDirectory() {
    wchar_t folder[MAX_PATH];
    return AnsiFromWide(std::wstring_view(folder, SystemFolder(folder)));
}

Text EnvironmentValue(const Text& name) {
    // Read through the wide call and converted here: Wine's ANSI call cuts a double-byte value to its length
    // in characters.
    const std::wstring wideName = WideFromAnsi(name);
    // A value holds at most 32767 units, its terminating zero included.
    const std::optional<std::wstring> value = FillGrowing<wchar_t>(256, 32767, [&](wchar_t* buffer, DWORD size) {
        return ::GetEnvironmentVariableW(wideName.c_str(), buffer, size);
    });
    return value ? AnsiFromWide(*value) : Text();
}

Text LauncherDataFolder() {
    Text local = EnvironmentValue("LOCALAPPDATA");
    return IsFullPath(local) ? PathBelow(local, "Vornex", IsAnsiLeadByte) : Text();
}
