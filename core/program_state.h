// Program-wide values: alive from the start of the program to ReleaseGlobals.
#pragma once

#include <array>

#include "core/text.h"

// Slots 1 to 3 of the descriptor rewrite cycle (indices 0 to 2): id value, element, descriptor text.
extern std::array<Text, 3> DescriptorTexts;

// The settings file beside the executable; empty until the settings are restored.
extern Text SettingsFilePath;

void ReleaseGlobals();
