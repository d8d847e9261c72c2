/*
 * Builds one row for each explained colour and then shows the panel. The rows are made anew on
 * each call, so the names are looked up afresh.
 */
#include "shell/settings/ColorblindPanel.h"

#include "framework/pieces/Picture.h"
#include "platform/device/Localisation.h"

namespace tez {

void ColorblindPanel::Explain() {
  constexpr Bounds kPiece{{-0.6f, -0.6f}, {0.6f, 0.6f}};
  std::vector<Row> rows;
  for (const TezColorType color : EnumEnumerable<TezColorType>()) {
    // These two get no row in the key.
    if (color == TezColorType::None || color == TezColorType::White) continue;
    rows.push_back({{"color", TezColorDataConst::Color(color)},
                    {"piece", Drawing{PictureOf(LetteredLook(TezShapeType::Square, color)), kPiece}},
                    {"letter", std::string(1, TezColorDataConst::ColorBlindLetter(color))},
                    {"name", Localisation::Text("settings/colorblind/" + std::string(EnumName(color)))}});
  }
  colors.SetRows(std::move(rows));
  Show();
}

}  // namespace tez
