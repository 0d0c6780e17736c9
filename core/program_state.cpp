/*
 * Defines the program-wide texts; ReleaseGlobals empties each by swapping, which frees its
 * storage.
 */
#include "core/program_state.h"

std::array<Text, 3> DescriptorTexts;
Text SettingsFilePath;

void ReleaseGlobals() {
    for (Text& slot : DescriptorTexts) Text().swap(slot);
    Text().swap(SettingsFilePath);
}
