#include "core/program.h"

#include <windows.h>

#include "core/descriptor_file.h"
#include "core/environment.h"
#include "core/event_gate.h"
#include "core/message_loop.h"
#include "core/paths.h"
#include "core/program_state.h"
#include "core/settings.h"
#include "process/click_handlers.h"
#include "resources/texts.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/path_field.h"
#include "ui/skin_attach.h"
#include "ui/window_kit.h"

namespace {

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
        ::MessageBoxA(nullptr, kMainWindowErrorText, kMainWindowCaption, MB_OK | MB_ICONERROR);
        return -1;
    }
    RunMessageLoop();
    RunExitSequence();
    return 0;
}

void OnMainWindowCreated() {
    ApplySkin(2);
    RestoreSettings();
    RewriteDescriptorFile(PathFieldText(), DescriptorRewrite::Reset);
}

void OnHelpClicked() { ShowHelpWindowModal(MainWindowHandle()); }
