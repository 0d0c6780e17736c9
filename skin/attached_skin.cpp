/*
 * Makes the skin's two solid brushes once, in the constructor, and makes caption fonts only when
 * asked. One font per DPI is kept in a four-slot ring, which CaptionFont searches before making a
 * new one.
 */
#include "skin/attached_skin.h"

#include "skin/dpi.h"

namespace {

UniqueFont MakeCaptionFont(bool bold, int dpi) {
    // In UTF-16: a face name in any script survives whatever the system's code page.
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    LOGFONTW font{};
    // When the non-client metrics cannot be read, the stock GUI font is used instead.
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) {
        font = metrics.lfCaptionFont;
    } else {
        GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(font), &font);
    }
    // Both are made for the system's DPI.
    font.lfHeight = FromSystemDpi(font.lfHeight, dpi);
    font.lfWeight = bold ? FW_SEMIBOLD : FW_NORMAL;
    return UniqueFont(CreateFontIndirectW(&font));
}

}  // namespace

AttachedSkin::AttachedSkin(skin::Skin look)
    : look_(std::move(look)),
      background_(CreateSolidBrush(ToColorRef(look_.Color(skin::ColorKey::WindowBackground)))),
      editBackground_(CreateSolidBrush(ToColorRef(look_.Color(skin::ColorKey::EditBackground)))) {}

HFONT AttachedSkin::CaptionFont(int dpi) const {
    for (const ScaledFont& made : captionFonts_) {
        if (made.font && made.dpi == dpi) return made.font.get();
    }
    // The slot after the last one made is reused in turn. With slots 0 to 3 full and the next at
    // 0, a fifth DPI replaces slot 0, however recently it was used.
    ScaledFont& slot = captionFonts_[nextCaptionFont_];
    nextCaptionFont_ = (nextCaptionFont_ + 1) % captionFonts_.size();
    slot.dpi = dpi;
    slot.font = MakeCaptionFont(look_.Metric(skin::MetricKey::CaptionBold) != 0, dpi);
    return slot.font.get();
}
