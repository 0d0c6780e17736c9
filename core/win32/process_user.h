// Whose processes these are: the user this process runs as, the user of another process, and the user of the
// process that started this one.
#pragma once

#include <cstdint>

#include "core/pure/text.h"

// The SID of the user this process runs as, as text; empty when it cannot be read.
Text CurrentUserSid();

// The SID of the user the process with that id runs as, as text; empty when the process cannot be opened
// or its token cannot be read (another user's process, as a rule, for a user who is no administrator).
Text ProcessUserSid(uint32_t processId);

// The SID of the user of the process that started this one, as text. A run that Windows elevated is the
// child of the process that asked for it (UAC starts it on the asker's behalf), whoever's password was typed
// into the prompt. Empty when that process has ended, cannot be asked, or its id now names a process that
// started after this one (Windows reuses the ids of ended processes).
Text ParentProcessUserSid();
