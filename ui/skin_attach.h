// Attaching the skin engine, a library the launcher carries and writes beside its executable.
#pragma once

#include <cstdint>

#include "core/pure/text.h"

constexpr char kSkinLibraryName[] = "SkinH_EL.dll";
constexpr char kSkinEntryPoint[] = "SkinH_AttachRes";

// Hands skin n (1 to 33; any other number gives no skin) to the engine, binding it on the first call: the
// engine this exe carries, from beside the executable, else from %LOCALAPPDATA%\Vornex. In each place it is
// written when no file of that name is there, and loaded only when the file there holds exactly the carried
// engine: a file that is not ours is never loaded, replaced or deleted. When neither place gives our engine,
// a message box names the places tried and the program ends with exit code -1.
void ApplySkin(int32_t n);

// The exit sequence unloads the engine.
void UnloadSkinLibrary();

// A fresh copy of skin n; empty for a number outside 1 to 33.
ByteString SkinBytes(int32_t n);
