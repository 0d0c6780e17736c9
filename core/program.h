// The program's entry, its start-up sequence and its exit sequence.
#pragma once

// Runs the launcher from its entry to its end and returns the process exit code: 0 after the main window
// has been closed, -1 when the main window cannot be created.
int StartProgram();

// The main window's created event: skin, settings, then the descriptor reset.
void OnMainWindowCreated();

// 按钮4: the help window, modally.
void OnHelpClicked();
