#include "core/startup/program_state.h"

#include "core/win32/descriptor_file.h"

Text SettingsFilePath;

void ReleaseGlobals() {
    for (Text& slot : DescriptorTexts) Text().swap(slot);
    Text().swap(SettingsFilePath);
}
