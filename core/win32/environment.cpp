#include "core/win32/environment.h"

#include <windows.h>

#include <string>

namespace {

bool IsAnsiLeadByte(unsigned char byte) { return ::IsDBCSLeadByte(byte) != FALSE; }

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

std::wstring WidenAnsi(const Text& text) {
    int length = ::MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

Text NarrowToAnsi(const std::wstring& wide) {
    int length = ::WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr,
                                       nullptr);
    Text text(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), text.data(), length, nullptr, nullptr);
    return text;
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

Text EnvironmentValue(const Text& name) {
    // Read through the wide call and converted here: Wine's ANSI call cuts a double-byte value to its length
    // in characters.
    std::wstring wideName = WidenAnsi(name);
    std::wstring value(256, L'\0');
    for (;;) {
        DWORD length = ::GetEnvironmentVariableW(wideName.c_str(), value.data(), static_cast<DWORD>(value.size()));
        if (length == 0) return Text();
        if (length < value.size()) {
            value.resize(length);
            return NarrowToAnsi(value);
        }
        value.assign(length, L'\0');
    }
}
