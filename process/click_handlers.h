// The main window's client buttons. They read and set the path field, so they link with the window code.
#pragma once

// Puts the install directory of a running client into the path field and saves it in the settings file;
// leaves both as they were when no client runs or its path cannot be read.
void OnGetClientPathClicked();

// Raises the descriptor's id and starts one more client from the directory in the path field.
void OnLaunchInstanceClicked();

// Terminates every running client, one per 100 ms pass.
void OnCloseAllClicked();
