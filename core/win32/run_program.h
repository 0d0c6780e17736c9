// Starting another program.
#pragma once

#include <cstdint>

#include "core/pure/text.h"

// Show modes: 1 hidden, 2 normal, 3 minimised, 4 maximised, 5 shown without activation,
// 6 minimised without activation; values outside 1..6 are clamped.
constexpr int kShowNormal = 2;

// How long RunProgram waits for the process it started: until it is idle for input, at most 1000 ms, or
// until it has ended.
enum class WaitFor { Idle, End };

// Starts the command line unchanged (the platform's parsing decides which file runs), then waits for it.
// False when it could not be started.
bool RunProgram(const Text& commandLine, WaitFor waitFor, int showMode = kShowNormal);

// A program started by StartUntilIdle, as the wait for it left it.
struct StartedProgram {
    uint32_t processId = 0;  // 0: it could not be started
    bool ended = false;      // it had ended by the end of the wait
};

// Starts the command line unchanged and waits until the process is idle for input or has ended, at most
// 1000 ms.
StartedProgram StartUntilIdle(const Text& commandLine, int showMode = kShowNormal);
