#include "framework/rules/Target.h"

#include <fmt/core.h>

#include "platform/device/Localisation.h"

namespace tez {
namespace {

using Localisation::Text;

bool Speaks(std::string_view languageName) { return Localisation::CurrentLanguage().name == languageName; }
bool SpeaksPortuguese() { return Speaks("Portuguese (Brazil)"); }
bool SpeaksSpanish() { return Speaks("Español Mexicano"); }
// Where the article agrees with the shape's gender. Spanish colours keep one form ("de color ..."), as French ones do.
bool HasGender() { return SpeaksPortuguese() || SpeaksSpanish() || Speaks("Italian"); }

// The ending of the colour and article terms.
std::string_view Gender(const Target& target) {
  using enum TezShapeType;
  if (!HasGender()) return "";
  const TezShapeType shape = target.answerShape;
  const bool feminine = target.kind == Target::ColorOnly || shape == Star || shape == Moon || shape == Cross ||
                        (shape == Hourglass && Speaks("Italian"));
  return feminine ? "F" : "M";
}

}  // namespace

Target Target::Draw(const Palette& palette, int questionType) {
  const bool isPartial = questionType == ColorOnly || questionType == ShapeOnly;
  return {isPartial ? static_cast<Kind>(questionType) : ShapeAndColor, RandomOne(palette.shapes),
          RandomOne(palette.colors)};
}

bool Target::Matches(const TezGamePieceModel& look) const {
  return (kind == ColorOnly || look.shapeType == answerShape) && (kind == ShapeOnly || look.colorType == answerColor);
}

Looks Target::AnswerLooks(const Looks& pool) const {
  return Filtered(pool, [this](const TezGamePieceModel& look) { return Matches(look); });
}

Looks Target::MisleadLooks(const Looks& pool, int similarityChallenge) const {
  return Filtered(pool, [&](const TezGamePieceModel& look) {
    const bool sameShape = look.shapeType == answerShape;
    const bool sameColor = look.colorType == answerColor;
    switch (similarityChallenge) {
      case 1: return !sameShape && !sameColor;
      case 2: return sameShape && !sameColor;
      case 3: return !sameShape && sameColor;
      case 4: return sameShape != sameColor;
      default: return !Matches(look);
    }
  });
}

std::string Target::Name() const {
  std::string shape = Text(fmt::format("instructions/shapes/{}", kind == ColorOnly ? "shapes" : EnumName(answerShape)));
  if (kind == ShapeOnly) return shape;

  if (IsColorblindDisplayOn()) {
    const char letter = TezColorDataConst::ColorBlindLetter(answerColor);
    // As the colour word would stand: after the shape, as a name is ("los círculos A"), but for English.
    if (HasGender() || Speaks("French")) return shape + ' ' + letter;
    return letter + ('-' + shape);
  }
  const std::string color = Text(fmt::format("instructions/colors/{}{}", EnumName(answerColor), Gender(*this)));
  const bool shapeFirst = HasGender() || SpeaksSpanish() || Speaks("French");
  return shapeFirst ? shape + ' ' + color : color + ' ' + shape;
}

std::string Target::Article() const {
  if (!HasGender()) return "";
  const std::string_view gender = Gender(*this);
  // Italian says "gli esagoni" but "i cerchi"; "MV" is the masculine before a vowel.
  const bool beforeVowel = gender == "M" && std::string_view("aeiou").find(Name().front()) != std::string_view::npos;
  return Text(fmt::format("instructions/article/the{}", beforeVowel ? "MV" : gender)) + ' ';
}

}  // namespace tez
