#include "skin/attached_skin.h"

namespace {

UniqueFont MakeCaptionFont(bool bold) {
    NONCLIENTMETRICSA metrics{};
    metrics.cbSize = sizeof(metrics);
    LOGFONTA font{};
    if (SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) {
        font = metrics.lfCaptionFont;
    } else {
        GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof(font), &font);
    }
    font.lfWeight = bold ? FW_SEMIBOLD : FW_NORMAL;
    return UniqueFont(CreateFontIndirectA(&font));
}

}  // namespace

AttachedSkin::AttachedSkin(skin::Skin look)
    : look_(std::move(look)),
      background_(CreateSolidBrush(ToColorRef(look_.Color(skin::ColorKey::WindowBackground)))),
      editBackground_(CreateSolidBrush(ToColorRef(look_.Color(skin::ColorKey::EditBackground)))),
      captionFont_(MakeCaptionFont(look_.Metric(skin::MetricKey::CaptionBold) != 0)) {}
