#include "core/startup/program.h"

#include <windows.h>

#include "core/pure/paths.h"
#include "core/startup/program_state.h"
#include "core/win32/descriptor_file.h"
#include "core/win32/environment.h"
#include "core/win32/event_gate.h"
#include "core/win32/message_loop.h"
#include "core/win32/settings.h"
#include "process/close_all.h"
#include "process/install_path.h"
#include "process/launch.h"
#include "resources/texts.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/skin_attach.h"
#include "ui/window_kit.h"

namespace {

// Start-up: the saved install directory goes into the path field, whose text-changed event then writes
// the registry value.
void RestoreSettings() {
    SettingsFilePath = SettingsFileName();
    SetPathFieldText(ReadIniValue(SettingsFilePath, kSettingsSection, kSettingsKey, Text()));
}

// Skin, settings, then the descriptor reset below the restored directory; the window is shown afterwards.
void OnMainWindowCreated() {
    ApplySkin(2);
    RestoreSettings();
    RewriteDescriptorFile(PathFieldText(), DescriptorRewrite::Reset);
}

// 按钮2: a running client's install directory goes into the path field and the settings file. A saved
// directory is never replaced by an empty text.
void OnGetClientPathClicked() {
    Text directory = FindClientInstallDirectory();
    if (directory.empty()) return;
    SetPathFieldText(directory);
    // Saved as the field reads back, after its text-changed event has run.
    WriteIniValue(SettingsFileName(), kSettingsSection, kSettingsKey, PathFieldText());
}

// 按钮1.
void OnLaunchInstanceClicked() { LaunchClient(PathFieldText()); }

// 按钮3.
void OnCloseAllClicked() { CloseAllClients(); }

// 按钮4: the help window, modally.
void OnHelpClicked() { ShowHelpWindowModal(MainWindowHandle()); }

// 编辑框1 changed: its text is mirrored into the registry value.
void OnPathTextChanged() { WriteRegistryValue(1, kRegistryValueName, PathFieldText()); }

constexpr MainWindowEvents kMainWindowEvents{
    OnMainWindowCreated,      // MainWindow created
    OnGetClientPathClicked,   // 按钮2
    OnLaunchInstanceClicked,  // 按钮1
    OnCloseAllClicked,        // 按钮3
    OnHelpClicked,            // 按钮4
    OnPathTextChanged,        // 编辑框1 text changed
};

// Event delivery stops, the program-wide values are released, then the skin engine is unloaded.
void RunExitSequence() {
    StopEventDelivery();
    ReleaseGlobals();
    UnloadSkinLibrary();
}

}  // namespace

int StartProgram() {
    // "D:" alone would name the drive's current folder, not its root: the path gets its backslash.
    ::SetCurrentDirectoryA(PathBelow(RunDirectory(), "").c_str());
    SetMessageFilter(FilterWindowKeys);
    if (LoadMainWindow(kMainWindowEvents) == nullptr) {
        ShowErrorBox(kMainWindowErrorText);
        return -1;
    }
    RunMessageLoop();
    RunExitSequence();
    return 0;
}
