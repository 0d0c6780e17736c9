// Attaching the skin engine, a library the launcher carries and writes beside its executable.
#pragma once

#include <cstdint>

#include "core/pure/text.h"

constexpr char kSkinLibraryName[] = "SkinH_EL.dll";
constexpr char kSkinEntryPoint[] = "SkinH_AttachRes";

// Writes the engine's library beside the executable when no file of that name is there; when that folder
// cannot be written, to %LOCALAPPDATA%\Vornex instead, unless a file of that name is there already. The
// bytes go to a temporary file that is then renamed into place, so a failed write never leaves a broken
// library; the library is hidden.
void EnsureSkinLibrary();

// Hands skin n (1 to 33; any other number gives no skin) to the engine, binding it on the first call: by
// full path, beside the executable first, then the per-user copy. An engine that cannot be bound ends the
// program with exit code -1 after a message box that names the places tried.
void ApplySkin(int32_t n);

// The exit sequence unloads the engine.
void UnloadSkinLibrary();

// A fresh copy of skin n; empty for a number outside 1 to 33.
ByteString SkinBytes(int32_t n);
ByteString SkinLibraryImage();
