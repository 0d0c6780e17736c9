// The settings file beside the executable and the registry mirror of the path field.
#pragma once

#include <string>

#include "core/pure/text.h"
#include "resources/texts.h"  // the settings file's name, section and key

// The registry value in the root of HKEY_CLASSES_ROOT that mirrors the install directory.
inline constexpr char kRegistryValueName[] = "Tavrik";

// The settings file, by its Unicode name: the launcher's directory joined with "\配置勿删.ini".
std::wstring SettingsFileName();

// The profile (INI) functions on a file by its Unicode name. Section and key are the launcher's own texts
// (GBK); the value and the default are texts of the system (its ANSI code page). On a system whose code page
// is GBK the file's bytes are exactly those of the ANSI profile functions; elsewhere a new file that must
// hold the Chinese names is UTF-16, so that they read back as written.
//
// Reading drops characters 1 to 32 at the start of file, section and key, and when one of them is then empty
// the result is the empty text (the default is not used). At most 10239 bytes come back.
Text ReadIniValue(const std::wstring& file, const Text& section, const Text& key, const Text& defaultValue);
// False when the file cannot be written, or is an ANSI file that cannot hold the names or the value.
bool WriteIniValue(const std::wstring& file, const Text& section, const Text& key, const Text& value);

// The registry's roots, numbered as the program has always numbered them; any other number is
// HKEY_CURRENT_USER.
enum class RegistryRoot { ClassesRoot = 1, CurrentConfig = 2, CurrentUser = 3, LocalMachine = 4, Users = 5 };

// The full path splits at its last backslash into key path and value name.
bool WriteRegistryValue(RegistryRoot root, const Text& fullPath, const Text& value);
