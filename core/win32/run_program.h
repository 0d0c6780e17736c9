// Starting another program (the launcher's own start is StartProgram).
#pragma once

#include <cstdint>

#include "core/pure/text.h"

// A program started by RunProgram, as the wait for it left it.
struct StartedProgram {
    uint32_t processId = 0;  // 0: it could not be started
    bool ended = false;      // it had ended by the end of the wait
};

// Starts another program from the command line unchanged (the platform's parsing decides which file runs),
// in a normal window, with the launcher's environment and current folder, and waits until it is idle for
// input or has ended, at most 1000 ms.
StartedProgram RunProgram(const Text& commandLine);
