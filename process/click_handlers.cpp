#include "process/click_handlers.h"

#include "core/settings.h"
#include "process/close_all.h"
#include "process/install_path.h"
#include "process/launch.h"
#include "ui/path_field.h"

void OnGetClientPathClicked() {
    // A saved directory is never replaced by an empty text.
    Text directory = FindClientInstallDirectory();
    if (directory.empty()) return;
    SetPathFieldText(directory);
    // Saved as the field reads back, after its text-changed event has run.
    WriteIniValue(SettingsFileName(), kSettingsSection, kSettingsKey, PathFieldText());
}

void OnLaunchInstanceClicked() { LaunchClient(PathFieldText()); }

void OnCloseAllClicked() { CloseAllClients(); }
