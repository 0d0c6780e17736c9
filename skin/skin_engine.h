// SkinH_EL.dll draws the windows of the calling thread in the look of a skin (see skin_format.h for the
// file format). Its one export:
//
//   int __stdcall SkinH_AttachRes(const unsigned char* skin, int length, const char* text, int a, int b, int c);
//
// skin, length: the skin's bytes. They are parsed and copied during the call; the caller may free them
//   as soon as it returns.
// text, a, b, c: reserved and ignored. Callers pass the empty text and 0, 0, 0.
// Result: 1 when the skin is attached, 0 when it was refused.
//
// An accepted skin draws every window of the calling thread, those that exist at the call and those
// created on that thread later: captioned top-level windows (client background, caption bar, frame and
// caption buttons with hot and pressed states), and inside them push buttons (normal, hot, pressed,
// focused, disabled), edit boxes (border, text and background) and text labels (text colour; a label
// its window made transparent stays transparent). Sizes, fonts, hit testing, focus, keyboard handling and
// the messages the windows send stay exactly as they were. The skin's sizes (corner radii, border widths,
// the caption's accent) are for 96 DPI: each window draws them, and its caption font and glyphs, scaled to
// its own DPI, and again at the new one when it moves to a monitor of another scale.
//
// Calling again with a good skin replaces the skin and repaints everything. A refused skin (a null
// pointer, a length of 0 or less, bytes that do not begin with ".SHE", a file cut short or malformed)
// detaches the engine: the windows return to the system's look. While the engine is attached to one
// thread, calls from any other thread are refused and change nothing. Unloading the DLL detaches it too.
//
// The launcher takes the export's type from the declaration below, so that neither side can change it alone.
#pragma once

extern "C" int __stdcall SkinH_AttachRes(const unsigned char* skin, int length, const char* text, int a, int b,
                                         int c);
