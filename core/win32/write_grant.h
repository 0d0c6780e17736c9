// Write access to a client descriptor's folder for the user who runs the launcher: asked for by the
// launcher, granted by a copy of it that runs with administrator rights (what is granted:
// kDescriptorWriteGrant).
#pragma once

#include <windows.h>

#include "core/pure/write_grant.h"
#include "core/win32/unique_handle.h"

// Starts a copy of the launcher with administrator rights (the system asks for consent) that grants the
// current user, by SID, write access to the descriptor and its folder, and waits for it while window events
// keep being dispatched. True when the copy granted it.
bool RequestDescriptorWriteGrant(const Text& descriptorPath, HWND owner);

// What this run's command line asks for: an ordinary start, or a grant.
GrantRun GrantRunOfThisProcess();

// The whole of a granting run: grants what it was asked for, if it may, and gives the exit code. It grants
// only to the user of the process that started it, the one that asked.
uint32_t RunWriteGrant(const GrantRun& run);

// Gives the user the entries of kDescriptorWriteGrant on the descriptor's folder and on the descriptor, only
// when, once opened, they are a client's: a plain folder and file that the system reaches by exactly the path
// asked for, on a local fixed drive (no junction or link anywhere on it, no network or substituted drive),
// with the client's executable as a plain file beside META-INF, and a descriptor with no further name (hard
// link), so that nothing else can be reached through it. Each list is set on its own object
// (SetGrantedAccessLists): no other object below the folder gets anything. A failure changes nothing.
bool GrantDescriptorWrite(const WriteGrantRequest& request);

// The access list that an object of the grant gets: its current one with the user's entries for that
// object merged in. Empty when it cannot be built.
UniqueLocalMemory AccessListWithGrant(PACL current, PSID user, GrantObject object);
