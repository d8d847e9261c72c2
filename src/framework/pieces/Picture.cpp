/*
 * Turns a look into draw items in the order shape, face, label, letter marker. It takes its
 * measures from PieceStyle and the appearance tables, as TezGamePiece does, so a picture matches
 * the piece on the board.
 */
#include "framework/pieces/Picture.h"

#include "framework/pieces/PieceStyle.h"

namespace tez {

DrawList PictureOf(const TezGamePieceModel& model, const std::string& text) {
  using namespace PieceStyle;
  using enum DrawItem::Kind;
  const TezShapeData& shape = model.Shape();
  const bool isOutline = model.colorType == TezColorType::None;

  DrawList picture = {{.content = isOutline ? shape.OutlineName() : shape.ShapeName(),
                       .position = shape.spriteCenter,
                       .size = kSpriteSize * shape.spriteScale,
                       .color = isOutline ? kSlate : model.Ink()}};
  if (model.ShowsFace()) {
    const TezFaceData& face = TezFaceDataConst::FaceForType(model.faceType);
    picture.push_back({.content = face.FaceName(),
                       .position = face.spriteCenter,
                       .size = kSpriteSize * face.spriteScale,
                       .color = kBlack.WithAlpha(kFaceAlpha)});
  }
  if (!text.empty()) {
    // For a label, size holds the greatest width and then the font size: 0.38 and 0.46 on a Star,
    // 0.58 and 0.46 on a Circle.
    picture.push_back({.kind = Label,
                       .content = text,
                       .position = LabelOffset(shape.type),
                       .size = {LabelWidth(shape.type), kLabelSize},
                       .color = LabelColorOn(model.Ink())});
  }
  // An outline has no colour to tell apart, so the letter that the table holds for None is not
  // drawn here.
  if (model.ShowsLetter() && !isOutline) {
    picture.push_back({.content = kMarkerSprite, .position = kMarkerOffset, .size = kMarkerSize, .color = kBlack});
    picture.push_back({.kind = Label,
                       .content = std::string(1, TezColorDataConst::ColorBlindLetter(model.colorType)),
                       .position = kMarkerOffset,
                       .size = {0, kLetterSize}});
  }
  return picture;
}

}  // namespace tez
