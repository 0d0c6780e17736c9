// Text that a system call writes into a buffer the caller sizes: the call is made again with a larger buffer
// until what it writes fits.
#pragma once

#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>

// The longest path Windows knows, in UTF-16 units; in the ANSI code page a unit takes up to three bytes.
inline constexpr std::size_t kLongestPathUnits = 32767;

// call(buffer, size) makes the system call into a buffer of size units and returns what it said: 0 for a
// failure; below size, the length it wrote; size or more when it did not fit (the size it needs, or size
// itself when it does not tell). The text written, or nothing when the call failed or would need a buffer
// larger than limit units.
template <typename Char, typename Call>
std::optional<std::basic_string<Char>> FillGrowing(std::size_t firstSize, std::size_t limit, Call call) {
    std::basic_string<Char> buffer(firstSize, Char{});
    for (;;) {
        const std::size_t length = call(buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return std::nullopt;
        if (length < buffer.size()) {
            buffer.resize(length);
            return buffer;
        }
        if (buffer.size() >= limit) return std::nullopt;
        buffer.resize(std::min(limit, std::max(length + 1, buffer.size() * 2)));
    }
}
