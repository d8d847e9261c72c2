/*
 * Turns what the engine draws into pieces that a player could see, and passes taps and button
 * presses back to the game. Events keep the instruction, buttons, marks and score up to date,
 * while Look() reads the draw list on demand. Both the pieces on screen and those of a question go
 * through Describe(), so the two can be compared.
 */
#include "support/autoplay/Screen.h"

#include <algorithm>
#include <charconv>

#include "catalogue/TezEvent.h"
#include "framework/GameManager.h"
#include "framework/pieces/Picture.h"
#include "framework/pieces/PieceStyle.h"
#include "platform/scene/Touch.h"
#include "support/Sandbox.h"

namespace tez {
namespace {

template <class E>
std::optional<E> NamedAfter(std::string_view prefix, std::string_view sprite) {
  return sprite.starts_with(prefix) ? EnumByName<E>(sprite.substr(prefix.size())) : std::nullopt;
}

// A colour-blind letter decides alone when there is one. Otherwise the ink is compared at full
// opacity, so that a piece still fading in keeps its colour.
TezColorType ColorOf(const SeenPiece& piece) {
  for (const auto& [color, name] : EnumTraits<TezColorType>::members) {
    const bool matches = piece.letter ? piece.letter == TezColorDataConst::ColorBlindLetter(color)
                                      : piece.ink.WithAlpha(1) == TezColorDataConst::Color(color);
    if (matches && color != TezColorType::None) return color;
  }
  return TezColorType::None;
}

void ReadBody(SeenPiece& piece, const DrawItem& body) {
  piece.sprite = body.content;
  piece.shape = NamedAfter<TezShapeType>("Sprite_Shape_", body.content)
                    .value_or(NamedAfter<TezShapeType>("Sprite_Outline_", body.content).value_or(TezShapeType::None));
  const TezShapeData& shape = TezShapeDataConst::ShapeForType(piece.shape);
  piece.ink = body.color;
  // Undoes the drawing: a body half as high as its shape's sprite at full size has scale 0.5. The
  // scale must be known before the position, since the shape's centre offset is scaled and turned
  // before it is taken off.
  piece.scale = body.size.y / (kSpriteSize.y * shape.spriteScale);
  piece.position = body.position - (shape.spriteCenter * piece.scale).Rotated(body.rotation);
  piece.rotation = body.rotation;
  piece.opacity = body.color.a;
}

// The parts of one object, back to front.
SeenPiece Describe(const std::vector<const DrawItem*>& parts) {
  SeenPiece piece;
  bool afterMarker = false;
  for (const DrawItem* part : parts) {
    if (part->kind == DrawItem::Kind::Label && afterMarker) {
      piece.letter = part->content.front();
    } else if (part->kind == DrawItem::Kind::Label) {
      piece.text = part->content;
      piece.textInk = part->color;
      // The body decides the place in either order: one already read is kept here, and one read
      // later overwrites what the label set.
      if (!piece.sprite.empty()) continue;
      piece.position = part->position;
      piece.opacity = part->color.a;
    } else if (const auto face = NamedAfter<TezFaceType>("Sprite_Face_", part->content)) {
      piece.face = *face;
    } else if (part->content == PieceStyle::kMarkerSprite && part->color.WithAlpha(1) == kBlack &&
               part != parts.front()) {
      // A black marker sprite behind everything else is the body itself; only a later one
      // announces that the next labels hold the colour's letter.
      afterMarker = true;
    } else if (part->kind == DrawItem::Kind::Sprite && piece.sprite.empty()) {
      ReadBody(piece, *part);
    }
  }
  // Left until all parts are read, because the letter comes after the body.
  if (!piece.sprite.empty()) piece.color = ColorOf(piece);
  return piece;
}

SeenPiece Describe(const TezGamePieceModel& look) {
  const DrawList picture = PictureOf(look);
  std::vector<const DrawItem*> parts;
  for (const DrawItem& part : picture) parts.push_back(&part);
  return Describe(parts);
}

bool IsBackdropOrEffect(const DrawItem& item) {
  return item.layer == SortingLayer::JuiceBG ||
         (item.layer == SortingLayer::Background && item.kind != DrawItem::Kind::Sprite);
}

}  // namespace

// Throws std::out_of_range when the text holds no number.
int SeenPiece::Number() const { return NumbersIn(text).at(0); }

std::vector<int> NumbersIn(std::string_view text) {
  std::vector<int> numbers;
  for (const char *at = text.data(), *end = at + text.size(); at < end;) {
    int number = 0;
    const auto [next, error] = std::from_chars(at, end, number);
    if (error == std::errc()) numbers.push_back(number);
    // When nothing can be read `next` equals `at`, so this moves on by one character. "3 + 12"
    // gives 3 and 12, and "7-2" gives 7 and -2, as from_chars takes the minus sign. A number too
    // large for int is passed over whole.
    at = std::max(next, at + 1);
  }
  return numbers;
}

void Screen::Awake() {
  tapAt = [](Vec2 worldPoint) { Touch::Instance().Press(worldPoint); };
  pressButton = [](int button) { GameManager::Instance()->PressAnswerButton(button); };
  Listen<TezQuestionData>(TezEvent::GAME_UPDATE_INSTRUCTIONS, [this](const TezQuestionData& question) {
    instruction = question.instructions;
    isInstruction = question.isInstruction;
    // Emptied when the question has no piece, so that the last question's does not linger.
    questionPiece = question.model ? std::optional(Describe(*question.model)) : std::nullopt;
    buttonTexts = question.btnTexts;
    buttonPieces.clear();
    for (const TezGamePieceModel& look : question.btnPieces) buttonPieces.push_back(Describe(look));
  });
  Listen(TezEvent::GAME_ENABLE_BUTTONS, [this] { isInputOpen = true; });
  Listen(TezEvent::GAME_DISABLE_BUTTONS, [this] { isInputOpen = false; });
  Listen<bool>(TezEvent::GAME_NEXT_QUESTION, [this](bool isCorrect) { marks.push_back(isCorrect); });
  Listen<int>(TezEvent::GAME_UPDATE_SCORE, [this](int value) { score = value; });
}

const SeenPieces& Screen::Look() const {
  const double now = Engine::Current().clock.RealTime();
  // One reading serves all calls at the same clock time, so changes made later within that frame
  // show up only after the clock moves. The returned reference holds the newer reading then.
  if (now == last.time) return last.pieces;
  // Ids last only while Look() is called every frame: a gap of one frame is within the 1.5
  // allowed, a gap of two is not. An object's address may be reused by another in between, and
  // would hand on its id.
  if (now - last.time > 1.5 * Sandbox::kFrame) last.ids.clear();

  const DrawList items = CollectDrawList();
  std::map<const void*, std::vector<const DrawItem*>> objects;
  for (const DrawItem& item : items) {
    if (!IsBackdropOrEffect(item)) objects[item.group].push_back(&item);
  }
  std::vector<std::pair<SeenPiece, const void*>> seen;
  for (const auto& [group, parts] : objects) seen.emplace_back(Describe(parts), group);
  // In reading order, so that neither the list nor the ids betray the order in which the game made its pieces.
  std::ranges::sort(seen, {}, [](const auto& entry) {
    const SeenPiece& piece = entry.first;
    // Negated to put the top first, and rounded so that tiny differences do not break up a row:
    // heights 1.231 and 1.229 both give -123 and are then ordered from left to right.
    return std::tuple(-std::lround(piece.position.y * 100), piece.position.x, piece.scale, piece.shape, piece.color);
  });

  Glance glance{.time = now};
  for (auto& [piece, group] : seen) {
    const auto known = last.ids.find(group);
    // `lastId` only counts up, even when the known ids are dropped, so a new piece never takes an
    // earlier one's id.
    piece.id = glance.ids[group] = known != last.ids.end() ? known->second : ++lastId;
    glance.pieces.push_back(std::move(piece));
  }
  last = std::move(glance);
  return last.pieces;
}

SeenPieces Screen::Pieces(float minOpacity) const {
  // A copy, so that leaving out faint pieces does not touch the reading that later calls share.
  SeenPieces pieces = Look();
  std::erase_if(pieces, [&](const SeenPiece& piece) { return piece.opacity < minOpacity; });
  return pieces;
}

void Screen::Tap(Vec2 position) const { tapAt(position); }

int Screen::ButtonCount() const {
  return static_cast<int>(buttonTexts.empty() ? buttonPieces.size() : buttonTexts.size());
}

void Screen::Press(int button) const {
  if (button < 0 || button >= ButtonCount()) throw std::out_of_range("The wanted answer is on no button");
  pressButton(button);
}

void Screen::Press(std::string_view caption) const {
  // Among three captions, one that is not found gives index 3, which the other Press() refuses by
  // throwing. Of equal captions the first is pressed.
  Press(static_cast<int>(std::ranges::find(buttonTexts, caption) - buttonTexts.begin()));
}

}  // namespace tez
