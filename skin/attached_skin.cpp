#include "skin/attached_skin.h"

namespace {

UniqueFont MakeCaptionFont(bool bold) {
    // In UTF-16: a face name in any script survives whatever the system's code page.
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    LOGFONTW font{};
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) {
        font = metrics.lfCaptionFont;
    } else {
        GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(font), &font);
    }
    font.lfWeight = bold ? FW_SEMIBOLD : FW_NORMAL;
    return UniqueFont(CreateFontIndirectW(&font));
}

}  // namespace

AttachedSkin::AttachedSkin(skin::Skin look)
    : look_(std::move(look)),
      background_(CreateSolidBrush(ToColorRef(look_.Color(skin::ColorKey::WindowBackground)))),
      editBackground_(CreateSolidBrush(ToColorRef(look_.Color(skin::ColorKey::EditBackground)))),
      captionFont_(MakeCaptionFont(look_.Metric(skin::MetricKey::CaptionBold) != 0)) {}
