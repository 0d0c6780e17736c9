#include "app/program.h"

#include <windows.h>

#include "core/pure/paths.h"
#include "core/win32/descriptor_file.h"
#include "core/win32/disabled_window.h"
#include "core/win32/environment.h"
#include "core/win32/event_gate.h"
#include "core/win32/message_loop.h"
#include "core/win32/settings.h"
#include "core/win32/system_library.h"
#include "core/win32/wide_text.h"
#include "core/win32/write_grant.h"
#include "process/close_all.h"
#include "process/install_path.h"
#include "process/launch.h"
#include "resources/texts.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/skin_attach.h"
#include "ui/window_kit.h"

namespace {

// The window that the consent prompt for rights is shown over, known from the main window's created event,
// which may already need it.
HWND rightsPromptOwner = nullptr;

bool RequestGrantOverDisabledOwner(const Text& descriptorPath) {
    DisabledWindow disabled(rightsPromptOwner);
    return RequestDescriptorWriteGrant(descriptorPath, rightsPromptOwner);
}

// A descriptor write refused for want of rights (a client installed below Program Files): a copy of the
// launcher with administrator rights, behind the system's consent prompt, grants the user write access to
// the descriptor's folder, and the write is made once more. Asked at most once per run, whatever the
// answer: a declined prompt or a failed grant is not asked again, and nothing can loop. The main window
// takes no input meanwhile: it is disabled, and no control keeps the focus (a disabled window's focused
// control would still get keys); the focus comes back afterwards.
bool RequestDescriptorRightsOnce(const Text& descriptorPath) {
    static bool requested = false;
    if (requested) return false;
    requested = true;
    const HWND focus = ::GetFocus();
    ::SetFocus(nullptr);
    const bool granted = RequestGrantOverDisabledOwner(descriptorPath);
    if (focus != nullptr && ::IsWindow(focus)) ::SetFocus(focus);
    return granted;
}

// Skin, then the saved install directory goes into the path field, whose text-changed event writes the
// registry value; then the descriptor below it is reset. The window is shown afterwards.
void OnMainWindowCreated(HWND window, PathField& field) {
    rightsPromptOwner = window;
    ApplySkin(2);
    field.Show(ReadIniValue(SettingsFileName(), kSettingsSection, kSettingsKey, Text()));
    RewriteDescriptorFile(field.Read(), DescriptorRewrite::Reset);
}

// 按钮2: a running client's install directory goes into the path field and the settings file. A saved
// directory is never replaced by an empty text.
void OnGetClientPathClicked(PathField& field) {
    Text directory = FindClientInstallDirectory();
    if (directory.empty()) return;
    field.Show(directory);
    // Saved as the field reads back, after its text-changed event has run.
    const Text shown = field.Read();
    WriteIniValue(SettingsFileName(), kSettingsSection, kSettingsKey, shown);
    // The next launch raises the id here: the descriptor is written back unchanged now, so that a folder
    // that refuses the write asks for rights at once, not at the launch.
    WriteDescriptorBack(shown);
}

void OnLaunchInstanceClicked(const Text& path) { LaunchClient(path); }

void OnCloseAllClicked() { CloseAllClients(); }

void OnHelpClicked(HWND window) { ShowHelpWindowModal(window); }

void OnPathTextChanged(const Text& path) {
    WriteRegistryValue(RegistryRoot::ClassesRoot, kRegistryValueName, path);
}

// Outside the launcher the client is itself again: started from its own shortcut it finds its own id, and
// with it the data of the user's own installation. Copies still running keep the ids they started with.
void OnSessionEnding() { GiveBackClientsOwnIds(); }

constexpr MainWindowEvents kMainWindowEvents{
    OnMainWindowCreated,      // MainWindow created
    OnGetClientPathClicked,   // 按钮2
    OnLaunchInstanceClicked,  // 按钮1
    OnCloseAllClicked,        // 按钮3
    OnHelpClicked,            // 按钮4
    OnPathTextChanged,        // 编辑框1 text changed
    OnSessionEnding,          // Windows logs off or shuts down
};

void RunExitSequence() {
    StopEventDelivery();
    GiveBackClientsOwnIds();
    UnloadSkinLibrary();
}

}  // namespace

int StartProgram() {
    // Before anything can load a library, the grant run included.
    LimitLibrarySearchToSystemFolder();
    // The copy started with administrator rights grants write access and does nothing else.
    if (GrantRun grant = GrantRunOfThisProcess(); grant.marked) return static_cast<int>(RunWriteGrant(grant));
    // "D:" alone would name the drive's current folder, not its root: the path gets its backslash.
    ::SetCurrentDirectoryA(PathBelow(RunDirectory(), "", IsAnsiLeadByte).c_str());
    SetMessageFilter(FilterWindowKeys);
    SetDescriptorRightsRequest(RequestDescriptorRightsOnce);
    if (LoadMainWindow(kMainWindowEvents) == nullptr) {
        ShowErrorBox(kMainWindowErrorText);
        return -1;
    }
    RunMessageLoop();
    RunExitSequence();
    return 0;
}
