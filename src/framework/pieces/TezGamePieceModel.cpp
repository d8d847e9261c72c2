/*
 * Answers how a look appears under the player's colour-blind setting. The setting is read afresh
 * at each call, so a stored look follows a change without being rebuilt.
 */
#include "framework/pieces/TezGamePieceModel.h"

#include <fmt/core.h>

#include "data/models/TezGame.h"

namespace tez {

bool IsColorblindDisplayOn() { return TezGame::Instance().model.showColorblind; }

bool TezGamePieceModel::ShowsLetter() const { return colorblindEnabled && IsColorblindDisplayOn(); }

Color TezGamePieceModel::Ink() const {
  return ShowsLetter() ? TezColorDataConst::Grey(colorType) : TezColorDataConst::Color(colorType);
}

std::string TezGamePieceModel::ToString() const {
  // The enums are written as numbers; doubled braces print as single ones.
  return fmt::format(R"({{"shapeType":{},"colorType":{},"faceType":{},"physicsEnabled":{},"colorblindEnabled":{}}})",
                     static_cast<int>(shapeType), static_cast<int>(colorType), static_cast<int>(faceType),
                     physicsEnabled, colorblindEnabled);
}

}  // namespace tez
