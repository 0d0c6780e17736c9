/*
 * Converts between code-page bytes and UTF-16 in two calls: the first measures the length, and the
 * second fills a buffer of exactly that length.
 */
#include "core/win32/wide_text.h"

std::wstring WideFrom(UINT codePage, std::string_view text) {
    if (text.empty()) return std::wstring();
    const int size = static_cast<int>(text.size());
    const int length = ::MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0);
    // A failed measuring call returns 0, which gives an empty result instead of a buffer of
    // negative size.
    std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 0), L'\0');
    if (length > 0) ::MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), length);
    return wide;
}

Text NarrowTo(UINT codePage, std::wstring_view wide) {
    if (wide.empty()) return Text();
    const int size = static_cast<int>(wide.size());
    const int length = ::WideCharToMultiByte(codePage, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    Text text(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    if (length > 0) ::WideCharToMultiByte(codePage, 0, wide.data(), size, text.data(), length, nullptr, nullptr);
    return text;
}

// IsDBCSLeadByteEx with CP_ACP answers for whatever ANSI code page the system runs with.
bool IsAnsiLeadByte(unsigned char byte) { return ::IsDBCSLeadByteEx(CP_ACP, byte) != FALSE; }
