// The launcher's own directory and its environment.
#pragma once

#include "core/pure/text.h"

// The full path of the launcher's executable; empty when it cannot be had. Fixed by the first call.
Text ProgramPath();

// The directory of the launcher's executable, without a trailing backslash ("D:" for the root of a
// drive); empty when the path holds no backslash. Fixed by the first call.
Text RunDirectory();

// The system folder, where Windows' own libraries are loaded from; empty when it cannot be had.
Text SystemDirectory();

// The variable's value, the name matched in any case; empty when unset.
Text EnvironmentValue(const Text& name);

// The user's own folder of the launcher, %LOCALAPPDATA%\Vornex (not created here); empty when LOCALAPPDATA is
// no full path, which would lead to the current folder.
Text LauncherDataFolder();
