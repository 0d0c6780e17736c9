// Starting the launcher again with administrator rights, through the system's own consent prompt.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

#include "core/pure/text.h"

// Starts the launcher's own executable with the "runas" verb and the arguments, then waits for it to end
// while window events keep being dispatched, also while the prompt is up. Its exit code; none when it did
// not start (the prompt was declined, the file is gone). The prompt is Windows' own, owned by the given
// window; nothing of the launcher's own is shown.
std::optional<uint32_t> RunElevatedCopy(const Text& arguments, HWND owner);
