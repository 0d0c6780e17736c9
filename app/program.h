// The program's entry, its start-up sequence, its event table and its exit sequence: the one unit that
// knows every layer.
#pragma once

// Runs the launcher itself from its entry to its end (another program is started by RunProgram) and returns
// the process exit code: 0 after the main window has been closed, -1 when the main window cannot be created.
int StartProgram();
