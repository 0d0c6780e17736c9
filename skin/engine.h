// The engine inside the DLL: attached to one thread, it takes on the windows there that a skin draws, as they
// are created, and hands each message of theirs to the handling of their kind.
#pragma once

#include <windows.h>

#include "skin/pure/skin_format.h"

// Attaches to the calling thread, or replaces the skin there. False when another thread holds the
// engine, or a hook cannot be set.
bool AttachEngine(HMODULE module, skin::Skin look);
// Returns the calling thread's windows to the system's look. Does nothing on any other thread.
void DetachEngine();
// When the DLL is loaded: an engine attached to no thread.
void StartEngine();
// Before the DLL goes: detaches on the engine's thread; on any other thread, where the windows cannot be
// given back their procedures, they are left to forward every message to them. Then the engine's own
// resources go.
void UnloadEngine();
