#include "core/win32/settings.h"

#include <windows.h>

#include "core/win32/environment.h"
#include "core/win32/unique_handle.h"
#include "core/win32/wide_text.h"

namespace {

constexpr DWORD kIniBufferSize = 10240;

// Blanks and control characters (1 to 32) at the start of a name are dropped.
template <typename String>
String WithoutLeadingControlCharacters(const String& text) {
    std::size_t first = 0;
    while (first < text.size() && static_cast<unsigned>(text[first]) >= 1 &&
           static_cast<unsigned>(text[first]) <= 32) {
        ++first;
    }
    return text.substr(first);
}

bool RepresentableInAnsi(const std::wstring& wide) {
    BOOL lost = FALSE;
    ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                          nullptr, &lost);
    return lost == FALSE;
}

bool StartsWithUnicodeMark(const std::wstring& file) {
    UniqueFile opened(::CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    unsigned char mark[2] = {};
    DWORD read = 0;
    return opened && ::ReadFile(opened.get(), mark, sizeof mark, &read, nullptr) && read == 2 && mark[0] == 0xFF &&
           mark[1] == 0xFE;
}

// The profile functions keep a file in the system's ANSI code page unless it begins with the UTF-16 mark.
// Names or a value that the code page cannot hold (the Chinese section and key on an English, Japanese or
// Traditional-Chinese system) therefore go into a file that is UTF-16 from its creation, so that they read
// back as they were written. An existing ANSI file stays ANSI; what it cannot hold is not written into it.
bool PrepareFileFor(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                    const std::wstring& value) {
    if (RepresentableInAnsi(section) && RepresentableInAnsi(key) && RepresentableInAnsi(value)) return true;
    if (::GetFileAttributesW(file.c_str()) != INVALID_FILE_ATTRIBUTES) return StartsWithUnicodeMark(file);
    UniqueFile created(
        ::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    const unsigned char mark[2] = {0xFF, 0xFE};
    DWORD written = 0;
    return created && ::WriteFile(created.get(), mark, sizeof mark, &written, nullptr) && written == sizeof mark;
}

HKEY RootKey(RegistryRoot root) {
    switch (root) {
        case RegistryRoot::ClassesRoot:
            return HKEY_CLASSES_ROOT;
        case RegistryRoot::CurrentConfig:
            return HKEY_CURRENT_CONFIG;
        case RegistryRoot::LocalMachine:
            return HKEY_LOCAL_MACHINE;
        case RegistryRoot::Users:
            return HKEY_USERS;
        default:
            return HKEY_CURRENT_USER;
    }
}

}  // namespace

std::wstring SettingsFileName() { return WideFromAnsi(RunDirectory()) + OwnText(kSettingsFileName); }

Text ReadIniValue(const std::wstring& file, const Text& section, const Text& key, const Text& defaultValue) {
    const std::wstring trimmedFile = WithoutLeadingControlCharacters(file);
    const std::wstring trimmedSection = OwnText(WithoutLeadingControlCharacters(section));
    const std::wstring trimmedKey = OwnText(WithoutLeadingControlCharacters(key));
    if (trimmedFile.empty() || trimmedSection.empty() || trimmedKey.empty()) return Text();
    const std::wstring fallback = WideFromAnsi(defaultValue);
    std::wstring buffer(kIniBufferSize, L'\0');
    DWORD length = ::GetPrivateProfileStringW(trimmedSection.c_str(), trimmedKey.c_str(),
                                              fallback.empty() ? nullptr : fallback.c_str(), buffer.data(),
                                              kIniBufferSize, trimmedFile.c_str());
    buffer.resize(std::min<DWORD>(length, kIniBufferSize - 1));
    // The value is cut as the ANSI profile reader cuts it: at 10239 bytes.
    return Text(WholeCharactersUpTo(BytesToText(AnsiFromWide(buffer)), kIniBufferSize - 1, IsAnsiLeadByte));
}

bool WriteIniValue(const std::wstring& file, const Text& section, const Text& key, const Text& value) {
    const std::wstring wideSection = OwnText(section), wideKey = OwnText(key), wideValue = WideFromAnsi(value);
    if (!PrepareFileFor(file, wideSection, wideKey, wideValue)) return false;
    return ::WritePrivateProfileStringW(wideSection.c_str(), wideKey.c_str(), wideValue.c_str(), file.c_str()) !=
           FALSE;
}

bool WriteRegistryValue(RegistryRoot root, const Text& fullPath, const Text& value) {
    std::size_t slash = LastBackslashIndex(fullPath);
    Text keyPath = slash == std::string_view::npos ? Text() : fullPath.substr(0, slash);
    Text valueName = slash == std::string_view::npos ? fullPath : fullPath.substr(slash + 1);

    HKEY opened = nullptr;
    if (::RegOpenKeyExA(RootKey(root), keyPath.c_str(), 0, KEY_WRITE, &opened) != ERROR_SUCCESS &&
        ::RegCreateKeyA(RootKey(root), keyPath.c_str(), &opened) != ERROR_SUCCESS) {
        return false;
    }
    UniqueKey key(opened);
    // REG_SZ data carry their terminating zero byte: length + 1 bytes.
    return ::RegSetValueExA(key.get(), valueName.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                            static_cast<DWORD>(value.size() + 1)) == ERROR_SUCCESS;
}
