/*
 * Builds tutorial pages from a JSON file. LoadTutorial walks the pages and hands each element to
 * Append, which gets its drawing from Parts, laid out about the element's own origin, and then
 * scales, turns, moves and fades it into the page's picture. The Read functions convert JSON
 * values on the way. Malformed JSON and unknown enum names throw, while a missing file just gives
 * no pages.
 */
#include "framework/Tutorial.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "framework/pieces/Picture.h"
#include "framework/pieces/Scenery.h"
#include "framework/pieces/WordTile.h"
#include "platform/device/Localisation.h"
#include "platform/device/Resources.h"

namespace tez {
namespace {

using Json = nlohmann::json;
using enum DrawItem::Kind;

Vec2 ReadPoint(const Json& pair) { return {pair.at(0).get<float>(), pair.at(1).get<float>()}; }

template <class E>
E ReadEnum(const Json& element, const char* key) {
  // A missing key reads as "None", so an element may leave out its shape, color or face as long as
  // the enum has a member of that name. A misspelt name throws instead of drawing something else.
  const std::string name = element.value(key, "None");
  if (const auto member = EnumByName<E>(name)) return *member;
  throw std::invalid_argument(fmt::format("A tutorial names the unknown {} {}", key, name));
}

Color ReadColor(const Json& element, Color fallback) {
  if (!element.contains("color")) return fallback;
  const Json& color = element["color"];
  // An array holds red, green and blue, as in the Color::Rgb calls below. Anything else is read as
  // the name of a TezColorType.
  if (color.is_array()) return Color::Rgb(color.at(0), color.at(1), color.at(2));
  return TezColorDataConst::Color(ReadEnum<TezColorType>(element, "color"));
}

// A text with a slash in it is a term.
std::string ReadText(const Json& element, const char* key) {
  const std::string text = element.value(key, "");
  return text.find('/') == std::string::npos ? text : Localisation::Text(text);
}

// The element's own "colorblind" entry wins over the setting of the whole tutorial.
DrawList Piece(const Json& element, bool colorblindEnabled) {
  return PictureOf({.shapeType = ReadEnum<TezShapeType>(element, "shape"),
                    .colorType = ReadEnum<TezColorType>(element, "color"),
                    .faceType = ReadEnum<TezFaceType>(element, "face"),
                    .colorblindEnabled = element.value("colorblind", colorblindEnabled)},
                   ReadText(element, "text"));
}

DrawList Tile(const Json& element) {
  return WordTile::Picture(ColorWordNamed(element.value("word", "")), ColorWordNamed(element.value("ink", "")));
}

// Joins neighbouring points, so four points make three lines and a single point makes none.
DrawList Path(const Json& points, Color color, bool hasHead) {
  DrawList parts;
  for (std::size_t i = 1; i < points.size(); ++i) {
    parts.push_back(DrawItem::Line(ReadPoint(points[i - 1]), ReadPoint(points[i]), 0.06f, color));
  }
  if (hasHead) {
    // The head takes the rotation of the last line, so an arrow needs at least two points.
    parts.push_back({.content = "arrow_head",
                     .position = ReadPoint(points.back()),
                     .size = {0.36f, 0.36f},
                     .rotation = parts.back().rotation,
                     .color = color});
  }
  return parts;
}

DrawList Button(const Json& element) {
  const Vec2 size{element.value("width", 1.7f), 0.8f};
  // A long caption shrinks before it reaches the rounded corners.
  constexpr float kPadding = 0.25f;
  // The order matters for parts that overlap: the white fill, the translucent outline of the same
  // size, then the caption. At the default width of 1.7 the caption gets 1.7 - 2 * 0.25 = 1.2.
  return {
      {.kind = Box, .size = size, .color = kWhite, .cornerRadius = 0.2f},
      {.kind = Box, .size = size, .color = kSlate.WithAlpha(0.45f), .cornerRadius = 0.2f, .stroke = 0.035f},
      {.kind = Label, .content = ReadText(element, "button"), .size = {size.x - 2 * kPadding, 0.38f}, .color = kSlate}};
}

// The element about its own origin.
DrawList Parts(const Json& element, bool colorblindEnabled) {
  // The first key found decides the kind, so the order of these tests is a rule of the format: an
  // element with both "label" and "box" is a label, and its box is ignored.
  if (element.contains("shape")) return Piece(element, colorblindEnabled);
  if (element.contains("word")) return Tile(element);
  if (element.contains("line")) return Path(element["line"], ReadColor(element, Scenery::kRuleColor), false);
  if (element.contains("arrow")) return Path(element["arrow"], ReadColor(element, Color::Rgb(150, 158, 178)), true);
  if (element.contains("button")) return Button(element);
  if (element.contains("label")) {
    return {{.kind = Label,
             .content = ReadText(element, "label"),
             .size = {element.value("width", 5.6f), element.value("size", 0.45f)},
             .color = ReadColor(element, kSlate)}};
  }
  if (element.contains("box")) {
    return {{.kind = Box,
             .size = ReadPoint(element["box"]),
             .color = ReadColor(element, Scenery::kPanelColor),
             .cornerRadius = element.value("radius", 0.25f),
             .stroke = element.value("stroke", 0.f)}};
  }
  if (element.contains("tap")) {
    constexpr Vec2 kFromFingertip{0.12f, -0.42f};
    // The position is shifted so that the fingertip, not the middle of the hand, meets the given
    // point: a tap at (1, 1) puts the picture at (1.12, 0.58).
    return {{.content = "tap_hand", .position = ReadPoint(element["tap"]) + kFromFingertip, .size = {1, 1}}};
  }
  // An element with none of the keys above must name a sprite, or at() throws.
  return {{.content = element.at("sprite"), .size = {1, 1}, .color = ReadColor(element, kSlate)}};
}

void Append(DrawList& picture, const Json& element, bool colorblindEnabled) {
  const Vec2 at = element.contains("at") ? ReadPoint(element["at"]) : Vec2{};
  const float scale = element.value("scale", 1.f);
  const float rotation = element.value("rotation", 0.f);
  for (DrawItem part : Parts(element, colorblindEnabled)) {
    // Scaling and turning happen about the element's origin, before the move to "at"; in another
    // order they would shift the element itself. Unrotated, a part at (0.5, 0) with scale 2 and
    // "at" (1, 1) lands on (2, 1).
    part.position = at + (part.position * scale).Rotated(rotation);
    part.size = part.size * scale;
    part.cornerRadius *= scale;
    part.rotation += rotation;
    // Multiplies rather than replaces, so parts keep their relative strength: at alpha 0.5, a
    // button's outline goes from 0.45 to 0.225.
    part.color.a *= element.value("alpha", 1.f);
    picture.push_back(std::move(part));
  }
}

}  // namespace

std::vector<TutorialPage> LoadTutorial(TezGameType gameType) {
  const auto text = Resources::Read(fmt::format("tutorials/{}_Tutorial.json", EnumName(gameType)));
  if (!text) return {};
  const Json tutorial = Json::parse(*text);

  std::vector<TutorialPage> pages;
  for (const Json& elements : tutorial.at("pages")) {
    TutorialPage& page = pages.emplace_back();
    // The new page is already in the list, so numbering starts at 1: the first page of game 7 has
    // the term "tutorial/game0007/page1".
    page.sentence =
        Localisation::Text(fmt::format("tutorial/game{:04}/page{}", static_cast<int>(gameType), pages.size()));
    for (const Json& element : elements) Append(page.picture, element, tutorial.value("colorblind", false));
  }
  return pages;
}

std::string DescriptionOf(TezGameType gameType) {
  // This term pads the number to three digits, unlike the four of the tutorial and instruction
  // terms.
  const std::string term = fmt::format("games/game{:03}/description", static_cast<int>(gameType));
  return std::string(Localisation::ExactText(term, Localisation::CurrentLanguage()));
}

}  // namespace tez
