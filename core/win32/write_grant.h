// Write access to a client descriptor's folder for the user who runs the launcher: asked for by the
// launcher, granted by a copy of it that runs with administrator rights (what is granted:
// kDescriptorWriteGrant).
#pragma once

#include <windows.h>

#include "core/pure/write_grant.h"
#include "core/win32/unique_handle.h"

// The SID of the user this process runs as, as text; empty when it cannot be read.
Text CurrentUserSid();

// Starts a copy of the launcher with administrator rights (the system asks for consent) that grants the
// current user, by SID, write access to the descriptor and its folder, and waits for it while window events
// keep being dispatched. True when the copy granted it.
bool RequestDescriptorWriteGrant(const Text& descriptorPath, HWND owner);

// What this run's command line asks for: an ordinary start, or a grant.
GrantRun GrantRunOfThisProcess();

// The whole of a granting run: grants what it was asked for, if it may, and gives the exit code.
uint32_t RunWriteGrant(const GrantRun& run);

// Gives the user the entries of kDescriptorWriteGrant on the descriptor's folder and on the descriptor.
// Refuses a folder or descriptor that is a link to elsewhere and a descriptor with further names (hard
// links), so that nothing outside that folder can be reached through it. A failure changes nothing.
bool GrantDescriptorWrite(const WriteGrantRequest& request);

// The access list that an object of the grant gets: its current one with the user's entries for that
// object merged in. Empty when it cannot be built.
UniqueLocalMemory AccessListWithGrant(PACL current, PSID user, GrantObject object);
