// Conversions between the program's byte texts and the UTF-16 of the window system and file names. The
// launcher's own fixed texts are GBK whatever the system (code page 936); texts that come from the system
// (paths, the path field, environment values) are in its ANSI code page.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "core/pure/text.h"

inline constexpr UINT kOwnTextsCodePage = 936;

// UTF-16 of bytes in the code page; bytes that are no character of it become what the system makes of them.
std::wstring WideFrom(UINT codePage, std::string_view text);
// The text in the code page; characters it lacks become its default character.
Text NarrowTo(UINT codePage, std::wstring_view wide);

// Whether the byte leads a double-byte character in the system's ANSI code page (under a UTF-8 code page
// none does): the rule by which the system's texts, paths above all, are walked.
bool IsAnsiLeadByte(unsigned char byte);

// One of the launcher's own texts, for the window system.
inline std::wstring OwnText(std::string_view gbk) { return WideFrom(kOwnTextsCodePage, gbk); }
// A text of the system's (ANSI code page), to and from UTF-16.
inline std::wstring WideFromAnsi(std::string_view text) { return WideFrom(CP_ACP, text); }
inline Text AnsiFromWide(std::wstring_view wide) { return NarrowTo(CP_ACP, wide); }
