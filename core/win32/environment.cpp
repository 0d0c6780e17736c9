#include "core/win32/environment.h"

#include <windows.h>

#include <string>

#include "core/pure/paths.h"
#include "core/win32/system_library.h"
#include "core/win32/wide_text.h"

namespace {

// GetModuleFileNameA truncates silently when the buffer is short: grow until the path fits.
Text ModuleFileName() {
    Text buffer(MAX_PATH, '\0');
    for (;;) {
        DWORD length = ::GetModuleFileNameA(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return Text();
        if (length < buffer.size()) {
            buffer.resize(length);
            return buffer;
        }
        if (buffer.size() >= 32768) return Text();
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace

Text DirectoryOfPath(std::string_view path) {
    std::size_t slash = LastBackslashIndex(path, IsAnsiLeadByte);
    return slash == std::string_view::npos ? Text() : Text(path.substr(0, slash));
}

Text ProgramPath() {
    static const Text path = ModuleFileName();
    return path;
}

Text RunDirectory() {
    static const Text directory = DirectoryOfPath(ProgramPath());
    return directory;
}

Text SystemDirectory() {
    wchar_t folder[MAX_PATH];
    return AnsiFromWide(std::wstring_view(folder, SystemFolder(folder)));
}

Text EnvironmentValue(const Text& name) {
    // Read through the wide call and converted here: Wine's ANSI call cuts a double-byte value to its length
    // in characters.
    std::wstring wideName = WideFromAnsi(name);
    std::wstring value(256, L'\0');
    for (;;) {
        DWORD length = ::GetEnvironmentVariableW(wideName.c_str(), value.data(), static_cast<DWORD>(value.size()));
        if (length == 0) return Text();
        if (length < value.size()) {
            value.resize(length);
            return AnsiFromWide(value);
        }
        value.assign(length, L'\0');
    }
}

Text LauncherDataFolder() {
    Text local = EnvironmentValue("LOCALAPPDATA");
    return IsFullPath(local) ? PathBelow(local, "Vornex", IsAnsiLeadByte) : Text();
}
