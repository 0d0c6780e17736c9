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
                 LetterCase letterCase);

// The id element's value; nothing when no "<id>" stands outside comments and CDATA sections.
std::optional<Text> ExtractDescriptorId(std::string_view descriptor);

// "<id>" + value + "</id>", always with small-letter markers.
Text DescriptorElement(std::string_view idValue);

// The element that a rewrite puts in place of the old one.
Text NewDescriptorElement(std::string_view idValue, DescriptorRewrite rewrite);

// Every byte-for-byte occurrence of the element that starts a character outside comments and CDATA
// sections becomes the replacement, walking as ReplaceText does; every other byte stays.
Text ReplaceDescriptorElements(std::string_view descriptor, std::string_view element,
                               std::string_view replacement);

// Published descriptors are under 50 KB; a larger file is no descriptor the launcher rewrites, and is not
// even read.
constexpr std::size_t kDescriptorSizeLimit = 16 * 1024 * 1024;

// Whether a descriptor file's bytes may be written back: not empty, no zero byte (they are a whole text),
// and within kDescriptorSizeLimit.
bool IsWritableDescriptor(std::string_view bytes);

struct RewrittenDescriptor {
    ByteString bytes;
    // The rewrite replaces an id that the launcher did not write (the client's own, such as
    // com.example.chat): the original bytes must be kept before these replace them.
    bool replacesClientsOwnId = false;
    // The id value that the bytes carry: the one the launcher writes, or the one that stayed.
    Text id;
};

// The rewrite of a descriptor's text, whatever its size: the old element (small-letter markers) is replaced
// wherever ReplaceDescriptorElements finds it. Nothing when the text has no id element outside its comments
// and CDATA sections. The bytes equal the text when the rewrite changes nothing.
std::optional<RewrittenDescriptor> RewriteDescriptorText(std::string_view descriptor, DescriptorRewrite rewrite);

// The rewrite the launcher makes of a descriptor file: its current bytes in, the bytes to write out, or
// nothing when the file is to be left untouched: when it may not be written back (IsWritableDescriptor) or
// has no id element outside its comments and CDATA sections.
std::optional<RewrittenDescriptor> RewriteDescriptor(std::string_view current, DescriptorRewrite rewrite);

// The descriptor with the client's own id back, for when the launcher ends: where the descriptor's id is still
// writtenId, the id the launcher wrote there last, every id element that carries it (as
// ReplaceDescriptorElements finds them) becomes the element of the id in the kept original; every other byte
// stays as it is now. Nothing when the descriptor may not be written back, when its id is another by now
// (someone changed it), when writtenId is no id the launcher writes, or when the kept original carries no id
// of the client's own.
std::optional<ByteString> DescriptorWithClientsOwnId(std::string_view current, std::string_view writtenId,
                                                     std::string_view keptOriginal);
