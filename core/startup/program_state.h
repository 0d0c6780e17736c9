// Program-wide values of the start-up unit: alive from the start of the program to ReleaseGlobals.
#pragma once

#include <string>

// The settings file beside the executable, by its Unicode name; empty until the settings are restored.
extern std::wstring SettingsFilePath;

// Releases every program-wide value: the settings file's name and the descriptor rewrite's texts.
void ReleaseGlobals();
