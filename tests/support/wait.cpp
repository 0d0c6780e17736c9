/*
 * Polls a condition every 10 ms until it holds or the tick count passes the limit.
 */
#include "tests/support/wait.h"

bool WaitUntil(const std::function<bool()>& condition, DWORD limitMs) {
    const DWORD started = ::GetTickCount();
    while (!condition()) {
        if (::GetTickCount() - started > limitMs) return false;
        ::Sleep(10);
    }
    return true;
}
