// The descriptor's <id> element, rewritten as pure functions of the descriptor text.
//
// The id element is the first "<id>" (any ASCII case) that starts a character and stands outside every
// comment ("<!--" to the next "-->") and CDATA section ("<![CDATA[" to the next "]]>"); its value runs
// to the next "</id>" after it, wherever that stands. Comments and CDATA sections are found byte by byte,
// in document order, and one left open runs to the end of the text. They are never rewritten.
#pragma once

#include <optional>

#include "core/pure/text.h"

enum class DescriptorRewrite { Reset, Increment };

// "#引号" in either marker stands for one double-quote character.
Text TextBetween(std::string_view text, std::string_view left, std::string_view right, int32_t start,
                 bool caseSensitive);

// The id element's value; nothing when no "<id>" stands outside comments and CDATA sections.
std::optional<Text> FindDescriptorId(std::string_view descriptor);

// The id element's value, or the empty text when there is none.
Text ExtractDescriptorId(std::string_view descriptor);

// "<id>" + value + "</id>", always with small-letter markers.
Text DescriptorElement(std::string_view idValue);

// The element that a rewrite puts in place of the old one.
Text NewDescriptorElement(std::string_view idValue, DescriptorRewrite rewrite);

// Every byte-for-byte occurrence of the element that starts a character outside comments and CDATA
// sections becomes the replacement, walking as ReplaceText does; every other byte stays.
Text ReplaceDescriptorElements(std::string_view descriptor, std::string_view element,
                               std::string_view replacement);

// The old element (small-letter markers) is replaced wherever ReplaceDescriptorElements finds it. A text
// without an id element comes back unchanged.
Text ResetDescriptorId(std::string_view descriptor);
Text IncrementDescriptorId(std::string_view descriptor);
Text RewriteDescriptorText(std::string_view descriptor, DescriptorRewrite rewrite);
