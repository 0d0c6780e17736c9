/*
 * Collects the captions of every visible top-level window of class TavrikStandin, across all
 * processes. It then polls that list every 50 ms until a count predicate holds or the time runs
 * out.
 */
#include "tests/support/standin_windows.h"

#include <windows.h>

#include <algorithm>

namespace {

BOOL CALLBACK CollectStandinCaption(HWND window, LPARAM captions) {
    char name[32] = {};
    ::GetClassNameA(window, name, sizeof name);
    // The 32-byte class buffer cuts longer class names, so they never compare equal. Captions are
    // cut to 63 characters. Returning TRUE keeps the enumeration going to the last window.
    if (std::string(name) == "TavrikStandin" && ::IsWindowVisible(window)) {
        char caption[64] = {};
        ::GetWindowTextA(window, caption, sizeof caption);
        reinterpret_cast<std::vector<std::string>*>(captions)->push_back(caption);
    }
    return TRUE;
}

}  // namespace

std::vector<std::string> StandinCaptions() {
    std::vector<std::string> captions;
    ::EnumWindows(CollectStandinCaption, reinterpret_cast<LPARAM>(&captions));
    // Sorting makes the result independent of window order, so tests can compare whole lists.
    std::sort(captions.begin(), captions.end());
    return captions;
}

std::vector<std::string> WaitForStandinCaptions(bool (*until)(std::size_t, std::size_t), std::size_t wanted,
                                                int timeoutMs) {
    std::vector<std::string> captions = StandinCaptions();
    for (DWORD started = ::GetTickCount(); !until(captions.size(), wanted); captions = StandinCaptions()) {
        // Subtracting unsigned tick counts stays correct across GetTickCount's wrap. On a timeout
        // the captions returned are those read just before this check.
        if (::GetTickCount() - started > static_cast<DWORD>(timeoutMs)) break;
        ::Sleep(50);
    }
    return captions;
}
