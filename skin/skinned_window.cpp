#include "skin/skinned_window.h"

#include <array>

namespace {

// A fixed table keeps the DLL free of the C++ library's heap machinery (and small). A thread with more
// windows than this gets the system's look for the rest.
constexpr size_t kMaxWindows = 512;

// Plain data, zero until used: the DLL runs without the C run time's start-up code, which would construct
// anything else.
constinit std::array<SkinnedWindow, kMaxWindows> records;
constinit const AttachedSkin* currentSkin = nullptr;

}  // namespace

const AttachedSkin* CurrentSkin() { return currentSkin; }

void SetCurrentSkin(const AttachedSkin* skin) { currentSkin = skin; }

LRESULT CallNext(SkinnedWindow& window, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallPrevious(window.subclass, window.hwnd, message, wParam, lParam);
}

std::span<SkinnedWindow> AllRecords() { return records; }

SkinnedWindow* FindSkinned(HWND hwnd) {
    for (SkinnedWindow& window : records) {
        if (window.inUse && !window.retired && window.hwnd == hwnd) return &window;
    }
    return nullptr;
}

bool ClassIs(HWND hwnd, const char* name) {
    char className[32];
    return GetClassNameA(hwnd, className, sizeof(className)) > 0 && lstrcmpiA(className, name) == 0;
}

void RedrawWhole(HWND hwnd) {
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

LRESULT FillClientWithBackground(HWND hwnd, HDC dc) {
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(dc, &client, CurrentSkin()->BackgroundBrush());
    return 1;
}
