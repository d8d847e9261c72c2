#pragma once

#include <string>

#include "framework/rules/LookLadder.h"

namespace tez {

// What a question asks about: a shape in a colour, a colour, or a shape.
struct Target {
  // The `questionType` column of the level tables.
  enum Kind { ShapeAndColor, ColorOnly, ShapeOnly };

  // Draws a shape and then a colour, whatever the kind.
  static Target Draw(const Palette& palette, int questionType);

  bool Matches(const TezGamePieceModel& look) const;
  Looks AnswerLooks(const Looks& pool) const;
  // By `similarityChallenge`, the looks that share: 1 nothing, 2 only the shape, 3 only the colour, 4 exactly one of
  // the two. Any other value gives all looks that do not match.
  Looks MisleadLooks(const Looks& pool, int similarityChallenge) const;

  // For "{[NAME]}": the plural, as "red stars". The colour-blind display has the colour's letter in place of its word.
  std::string Name() const;
  // For "{[ARTICLE]}": the article and a blank where it depends on the name's gender, else empty.
  std::string Article() const;

  Kind kind = ShapeAndColor;
  TezShapeType answerShape = TezShapeType::None;
  TezColorType answerColor = TezColorType::None;
};

}  // namespace tez
