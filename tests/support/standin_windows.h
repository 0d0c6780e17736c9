// The stand-in client's windows as a person sees them: one window per running copy, captioned with its id.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tests/support/wait.h"

// The captions of every visible stand-in window, sorted.
std::vector<std::string> StandinCaptions();

// The captions once their number satisfies `until`, or what shows when the time is up.
std::vector<std::string> WaitForStandinCaptions(bool (*until)(std::size_t count, std::size_t wanted),
                                                std::size_t wanted, int timeoutMs = kHangLimitMs);
inline bool AtLeast(std::size_t count, std::size_t wanted) { return count >= wanted; }
inline bool Exactly(std::size_t count, std::size_t wanted) { return count == wanted; }
inline bool FewerThan(std::size_t count, std::size_t wanted) { return count < wanted; }
