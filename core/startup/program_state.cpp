#include "core/startup/program_state.h"

#include "core/win32/descriptor_file.h"

std::wstring SettingsFilePath;

void ReleaseGlobals() {
    for (Text& slot : DescriptorTexts) Text().swap(slot);
    std::wstring().swap(SettingsFilePath);
}
