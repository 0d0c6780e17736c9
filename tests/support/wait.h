// Waiting in tests for the state that matters: a window, a process count, a file's bytes. The limit only
// bounds a hang; it is far above what a busy machine needs, so it never decides a result.
#pragma once

#include <windows.h>

#include <functional>

constexpr DWORD kHangLimitMs = 30000;

// Whether the condition held within the limit. It is asked at once, then every 10 ms.
bool WaitUntil(const std::function<bool()>& condition, DWORD limitMs = kHangLimitMs);
