/*
 * Builds the pictures for the tutorial pages as plain draw lists, without live tiles. Words are
 * drawn through PreTile::PictureOf and the verdict marks are chosen by PreWord::CanMatch, so the
 * examples follow the look and the rule of the real game. PreHelpPages puts each finished picture
 * beside its translated text.
 */
#include "games/colourword/PreHelp.h"

#include "framework/pieces/Appearance.h"
#include "games/colourword/PreTile.h"
#include "platform/device/Localisation.h"

namespace tez {
namespace {

using enum PreTileColor;

// PictureOf draws around the origin at full size, so offsets, sizes, corners and strokes are all
// scaled before the shift to `at`.
void AddTile(DrawList& picture, PreWord word, Vec2 at, float scale, PreTileState state = PreTileState::NORMAL) {
  for (DrawItem item : PreTile::PictureOf(word, state)) {
    item.position = at + item.position * scale;
    item.size = item.size * scale;
    item.cornerRadius *= scale;
    item.stroke *= scale;
    picture.push_back(std::move(item));
  }
}

DrawItem SpriteAt(std::string sprite, Vec2 at, float size, TezColorType color) {
  return {.content = std::move(sprite), .position = at, .size = {size, size}, .color = TezColorDataConst::Color(color)};
}

// One pair above the other, each with the game's verdict between its words.
DrawList Pairs(std::initializer_list<std::pair<PreWord, PreWord>> pairs) {
  constexpr float kRow = 1.5f;
  DrawList picture;
  // Centres the rows on zero: two pairs lie at 0.75 and -0.75. The list must not be empty, because
  // size() - 1 is unsigned and would wrap.
  float y = kRow * static_cast<float>(pairs.size() - 1) / 2;
  for (const auto& [left, right] : pairs) {
    AddTile(picture, left, {-1.7f, y}, 0.82f);
    AddTile(picture, right, {1.7f, y}, 0.82f);
    picture.push_back(left.CanMatch(right) ? SpriteAt("mark_correct", {0, y}, 0.6f, TezColorType::Green)
                                           : SpriteAt("mark_wrong", {0, y}, 0.6f, TezColorType::Red));
    y -= kRow;
  }
  return picture;
}

// Every word in its own ink.
DrawList Palette() {
  DrawList picture;
  for (const PreTileColor color : EnumEnumerable<PreTileColor>()) {
    // Colours fill rows of three in enum order. The eleven leave two for row 3, which shifts by
    // 0.5 instead of 1 to stay centred: WHITE (9) lands at x = -1 and YELLOW (10) at x = 1.
    const int row = static_cast<int>(color) / 3;
    const float column = static_cast<float>(static_cast<int>(color) % 3) - (row == 3 ? 0.5f : 1);
    AddTile(picture, {color, color}, {column * 2, 1.5f - static_cast<float>(row)}, 0.64f);
  }
  return picture;
}

DrawList Solved() {
  DrawList picture = {SpriteAt("Sprite_Shape_Star", {0, 0.9f}, 2.6f, TezColorType::Yellow)};
  // The two words share WHITE, so they are a pair that CanMatch accepts.
  AddTile(picture, {PINK, WHITE}, {-1.4f, -1.4f}, 1, PreTileState::MATCHED);
  AddTile(picture, {WHITE, ORANGE}, {1.4f, -1.4f}, 1, PreTileState::MATCHED);
  return picture;
}

}  // namespace

std::vector<TutorialPage> PreHelpPages() {
  using Localisation::Text;
  return {
      {Text("colourword/help/page1"), Palette()},
      {Text("colourword/help/page2"), Pairs({{{RED, BLUE}, {RED, YELLOW}}, {{PINK, WHITE}, {BROWN, WHITE}}})},
      {Text("colourword/help/page3"), Pairs({{{BLUE, YELLOW}, {PINK, BLUE}}, {{GREY, RED}, {RED, BLACK}}})},
      {Text("colourword/help/page4"), Pairs({{{GREEN, WHITE}, {RED, BLUE}}, {{BLACK, YELLOW}, {ORANGE, VIOLET}}})},
      {Text("colourword/help/page5"), Solved()},
  };
}

}  // namespace tez
