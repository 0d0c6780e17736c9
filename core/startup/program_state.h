// Program-wide values of the start-up unit: alive from the start of the program to ReleaseGlobals.
#pragma once

#include "core/pure/text.h"

// The settings file beside the executable; empty until the settings are restored.
extern Text SettingsFilePath;

// Releases every program-wide value: the settings file's name and the descriptor rewrite's texts.
void ReleaseGlobals();
