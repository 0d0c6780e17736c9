// The lead-byte rules of the code pages the launcher meets, written out as the code pages define them, for
// the walks that take a code page's rule.
#pragma once

inline bool GbkLeadByte(unsigned char b) { return b >= 0x81 && b <= 0xFE; }  // 936
inline bool ShiftJisLeadByte(unsigned char b) {                              // 932
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
inline bool Big5LeadByte(unsigned char b) { return b >= 0x81 && b <= 0xFE; }  // 950
inline bool NoLeadByte(unsigned char) { return false; }  // 1252, and UTF-8 (65001), which has no pairs
