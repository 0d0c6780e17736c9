// The descriptor's <id> element, rewritten as pure functions of the descriptor text.
#pragma once

#include "core/pure/text.h"

enum class DescriptorRewrite { Reset, Increment };

// "#引号" in either marker stands for one double-quote character.
Text TextBetween(std::string_view text, std::string_view left, std::string_view right, int32_t start,
                 bool caseSensitive);

// The bytes between the first "<id>" and the first "</id>" after it, markers found in any ASCII case.
Text ExtractDescriptorId(std::string_view descriptor);

// "<id>" + value + "</id>", always with small-letter markers.
Text DescriptorElement(std::string_view idValue);

// The element that a rewrite puts in place of the old one.
Text NewDescriptorElement(std::string_view idValue, DescriptorRewrite rewrite);

// Every byte-for-byte occurrence of the old element (small-letter markers) becomes the new one.
Text ResetDescriptorId(std::string_view descriptor);
Text IncrementDescriptorId(std::string_view descriptor);
Text RewriteDescriptorText(std::string_view descriptor, DescriptorRewrite rewrite);
