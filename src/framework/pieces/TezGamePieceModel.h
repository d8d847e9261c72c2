#pragma once

#include <string>
#include <vector>

#include "framework/pieces/Appearance.h"

namespace tez {

// The look of a piece.
struct TezGamePieceModel {
  TezShapeType shapeType = TezShapeType::None;
  TezColorType colorType = TezColorType::None;
  // The piece is a body: others bounce off it, and it can be set moving.
  bool physicsEnabled = false;
  TezFaceType faceType = TezFaceType::None;
  // The piece turns grey and wears its colour's letter in the colour-blind display.
  bool colorblindEnabled = false;

  const TezShapeData& Shape() const { return TezShapeDataConst::ShapeForType(shapeType); }
  bool ShowsFace() const { return faceType != TezFaceType::None && IsBasicShape(shapeType); }
  // Whether the player's settings make this look grey and lettered.
  bool ShowsLetter() const;
  // The display colour, or its grey while the letter shows.
  Color Ink() const;
  // The same shape or the same colour.
  bool SharesTraitWith(const TezGamePieceModel& other) const {
    return shapeType == other.shapeType || colorType == other.colorType;
  }
  // JSON.
  std::string ToString() const;

  // Ignores `colorblindEnabled`.
  bool operator==(const TezGamePieceModel& other) const {
    return shapeType == other.shapeType && colorType == other.colorType && faceType == other.faceType &&
           physicsEnabled == other.physicsEnabled;
  }
};

using Looks = std::vector<TezGamePieceModel>;

// A look whose colour matters to the question, and which therefore follows the colour-blind display.
constexpr TezGamePieceModel LetteredLook(TezShapeType shape, TezColorType color) {
  return {.shapeType = shape, .colorType = color, .colorblindEnabled = true};
}

bool IsColorblindDisplayOn();

}  // namespace tez
