#include <windows.h>

#include "skin/engine.h"
#include "skin/skin_engine.h"

namespace {
HMODULE engineModule = nullptr;
}

extern "C" int __stdcall SkinH_AttachRes(const unsigned char* skin, int length, const char*, int, int, int) {
    skin::ParseResult parsed = skin::ParseSkin(skin, length > 0 ? static_cast<size_t>(length) : 0);
    if (!parsed.skin) {
        DetachEngine();
        return 0;
    }
    return AttachEngine(engineModule, *parsed.skin) ? 1 : 0;
}

// The DLL's entry point itself: the engine needs nothing of the C run time's start-up (no globals built
// or destroyed by it, no thread-local data), so the DLL is linked without it and imports only what the
// engine calls.
extern "C" BOOL WINAPI DllMainCRTStartup(HINSTANCE instance, DWORD reason, LPVOID reserved) {
    if (reason == DLL_PROCESS_ATTACH) {
        engineModule = instance;
        DisableThreadLibraryCalls(instance);
        StartEngine();
    } else if (reason == DLL_PROCESS_DETACH && reserved == nullptr) {
        // FreeLibrary: no window may keep calling into code that is about to go. At process exit
        // (reserved set) the windows and the hook end with the process.
        UnloadEngine();
    }
    return TRUE;
}
