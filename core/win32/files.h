// Whole-file reads and writes, existence and attributes, on the Win32 file calls.
#pragma once

#include "core/pure/text.h"
#include "core/win32/unique_handle.h"

// The file's bytes, all of them; the empty byte string for an empty name, a missing, unreadable or empty
// file, a file larger than the limit, which is not read at all, and a read that fails or ends before the size
// the file had when it was opened. Other readers are allowed meanwhile, writers are not.
ByteString ReadWholeFile(const Text& name, std::size_t sizeLimit = 0x7FFFFFFF);

// How a write ended. LackedRights: the system refused it for want of rights (access denied, or a privilege
// not held), which rights granted to the user can lift. Every other refusal is Failed: a read-only, hidden
// or system file, a folder in the way, a file held open elsewhere, a missing folder, a full disk.
enum class WriteOutcome { Written, LackedRights, Failed };

// Creates or replaces the file with exactly these bytes, through a temporary file beside it
// (TemporaryNameBeside, written by WriteNewFile), so that a failed write (a full disk) leaves the old file
// whole; the temporary file's data reach the disk before it takes the file's place, and the rename is written
// through, so that a power cut leaves the old bytes or the new ones. Refused, and the file left as it is,
// where Windows refuses to write in place: an empty name, a missing folder, no access, a read-only, hidden or
// system file, a folder, a file held open elsewhere. With replaceExisting false, a file that is already there
// stays and the write fails. A temporary file that was created is gone again on every path that fails.
WriteOutcome WriteWholeFile(const Text& name, std::string_view bytes, bool replaceExisting);

// "<name>.<16 hex digits>.tmp", the digits from the system's random source, so that nobody can know the name
// beforehand and put a file or link there; empty when the system gives no random bytes.
Text TemporaryNameBeside(const Text& name);

// Creates the file, which must not be there yet, and writes the bytes, which reach the disk before the file
// is closed. A file, folder or link already at that name fails the write: nothing is ever written through one.
// A file created but not written whole is removed again.
WriteOutcome WriteNewFile(const Text& name, std::string_view bytes);

// Opens an existing file for reading, held: while the handle is open nobody can write, rename or delete the
// file. Empty when it cannot be opened so (it is missing, or someone holds it open for writing).
UniqueFile OpenHeldForReading(const Text& name);

// Whether the open file holds exactly these bytes, read once from its start.
bool FileHoldsExactly(HANDLE file, std::string_view bytes);

// Creates the folder when it is not there; true when it is there now.
bool EnsureFolder(const Text& path);

// The full path that a path names (resolved against the current folder and drive); empty when it has none.
Text FullPathName(const Text& path);

// True when a directory search for the name finds anything: a file or a folder of that name, or, since
// wildcards match, anything the name matches as a pattern. (The name is the launcher's classic one; no caller
// needs to tell a file from a folder.)
bool FileExists(const Text& name);

// Sets the attributes to hidden only.
bool MarkFileHidden(const Text& name);
