/*
 * Checks that a DisabledWindow disables its window while it lives and, once destroyed, gives back
 * the enabled state the window had before, tried from both an enabled and a disabled start.
 */
#include "core/win32/disabled_window.h"

#include <gtest/gtest.h>

namespace {

// A hidden top-level window of a system class, destroyed at the end of the test.
struct PlainWindow {
    HWND hwnd =
        ::CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    ~PlainWindow() { ::DestroyWindow(hwnd); }
};

TEST(DisabledWindow, DisablesForItsLifetimeAndGivesBackTheEarlierState) {
    for (const bool enabledBefore : {true, false}) {
        SCOPED_TRACE(enabledBefore ? "enabled before" : "disabled before");
        PlainWindow window;
        ASSERT_NE(window.hwnd, nullptr);
        ::EnableWindow(window.hwnd, enabledBefore ? TRUE : FALSE);
        {
            DisabledWindow disabled(window.hwnd);
            EXPECT_FALSE(::IsWindowEnabled(window.hwnd));
        }
        // IsWindowEnabled returns any nonzero value when enabled, so it is turned into a bool
        // before the comparison.
        EXPECT_EQ(::IsWindowEnabled(window.hwnd) != FALSE, enabledBefore);
    }
}

}  // namespace
