/*
 * Lays caption buttons out from the right frame edge leftward, only when a system menu exists:
 * close first, then maximise and minimise, each clipped at the left limit.
 */
#include "skin/pure/caption_layout.h"

#include <algorithm>

namespace skin {

CaptionLayout LayOutCaption(const CaptionFrame& frame) {
    CaptionLayout layout;
    if (!frame.systemMenu) return layout;
    const bool menuIcon = frame.icon && !frame.toolWindow;
    const int left = frame.frameWidth + (menuIcon ? frame.captionHeight - 1 : 0);
    int right = frame.width - frame.frameWidth;
    const auto add = [&](CaptionButtonKind kind, int width) {
        // A button crossing the left limit is narrowed to start there; one wholly past it is
        // skipped, but right still moves on.
        const int start = std::max(right - width, left);
        if (start < right) layout.buttons[layout.count++] = {kind, start, right};
        right -= width;
    };
    add(CaptionButtonKind::Close, frame.captionHeight - 1);
    // Either box brings both; tool windows have neither.
    if ((frame.minimizeBox || frame.maximizeBox) && !frame.toolWindow) {
        add(CaptionButtonKind::Maximize, frame.buttonWidth);
        add(CaptionButtonKind::Minimize, frame.buttonWidth);
    }
    return layout;
}

}  // namespace skin
