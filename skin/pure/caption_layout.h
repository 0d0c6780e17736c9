// Where the default hit test of a captioned window places its caption buttons: the classic layout, from the
// system's metrics and the window's style, as Wine and Windows without visual styles lay it out.
#pragma once

#include <array>

namespace skin {

enum class CaptionButtonKind { Close, Maximize, Minimize, Help };

// A button's columns in window coordinates, right exclusive.
struct CaptionSpan {
    CaptionButtonKind kind = CaptionButtonKind::Close;
    int left = 0, right = 0;
    bool operator==(const CaptionSpan&) const = default;
};

struct CaptionFrame {
    int width = 0;          // the window's outer width
    int frameWidth = 0;     // the side frame that the hit test skips: sizing or dialog frame
    int captionHeight = 0;  // SM_CYCAPTION; the close button and the system menu follow it, in tool windows too
    int buttonWidth = 0;    // SM_CXSIZE, the minimise and maximise buttons
    bool systemMenu = false, minimizeBox = false, maximizeBox = false, toolWindow = false;
    bool icon = false;  // a system-menu icon takes the caption's left end
};

struct CaptionLayout {
    std::array<CaptionSpan, 4> buttons{};  // rightmost first
    int count = 0;
};

// Buttons that would reach into the system menu or the left frame are cut there, or left out.
CaptionLayout LayOutCaption(const CaptionFrame& frame);

}  // namespace skin
