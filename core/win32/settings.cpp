#include "core/win32/settings.h"

#include <windows.h>

#include "core/win32/environment.h"
#include "core/win32/unique_handle.h"

namespace {

constexpr DWORD kIniBufferSize = 10240;

Text WithoutLeadingControlBytes(const Text& text) {
    std::size_t first = 0;
    while (first < text.size() && static_cast<unsigned char>(text[first]) >= 1 &&
           static_cast<unsigned char>(text[first]) <= 32) {
        ++first;
    }
    return text.substr(first);
}

HKEY RootKey(int root) {
    switch (root) {
        case 1: return HKEY_CLASSES_ROOT;
        case 2: return HKEY_CURRENT_CONFIG;
        case 4: return HKEY_LOCAL_MACHINE;
        case 5: return HKEY_USERS;
        default: return HKEY_CURRENT_USER;
    }
}

}  // namespace

Text SettingsFileName() { return JoinText(RunDirectory(), kSettingsFileName); }

Text ReadIniValue(const Text& file, const Text& section, const Text& key, const Text& defaultValue) {
    Text trimmedFile = WithoutLeadingControlBytes(file);
    Text trimmedSection = WithoutLeadingControlBytes(section);
    Text trimmedKey = WithoutLeadingControlBytes(key);
    if (trimmedFile.empty() || trimmedSection.empty() || trimmedKey.empty()) return Text();
    Text buffer(kIniBufferSize, '\0');
    DWORD length = ::GetPrivateProfileStringA(trimmedSection.c_str(), trimmedKey.c_str(),
                                              defaultValue.empty() ? nullptr : defaultValue.c_str(),
                                              buffer.data(), kIniBufferSize, trimmedFile.c_str());
    buffer.resize(std::min<DWORD>(length, kIniBufferSize - 1));
    return BytesToText(buffer);
}

bool WriteIniValue(const Text& file, const Text& section, const Text& key, const Text& value) {
    return ::WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), file.c_str()) != FALSE;
}

bool WriteRegistryValue(int root, const Text& fullPath, const Text& value) {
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
