#include "framework/pieces/WordTile.h"

#include "framework/pieces/PieceStyle.h"
#include "platform/scene/Templates.h"

namespace tez {
namespace {

constexpr const char* tileBackground = "word_tile";
constexpr Vec2 kTileSize{2.6f, 0.78f};
// The widest that a word gets and its font size, before the text's scale.
constexpr Vec2 kTextSize{2.7f, 0.64f};
constexpr float kTextScale = 0.8f;
constexpr Color kOutlineColor = Color::Rgb(52, 58, 76);

// No one ground sets off both black and white, so a pale word lies on dark copies of itself, shifted by these.
std::vector<Vec2> OutlineOffsets(Color ink) {
  std::vector<Vec2> offsets;
  if (!WordTile::HasEdge(ink)) return offsets;
  for (int degrees = 0; degrees < 360; degrees += 45) offsets.push_back(Vec2{0.026f, 0}.Rotated(degrees));
  return offsets;
}

const Template kTemplate("GamePiece018", [](SceneObject& object) { object.Add<WordTile>(); });

}  // namespace

WordTile& WordTile::AddTo(Board& board, const ColorWord& word, const ColorWord& ink) {
  auto& tile = static_cast<WordTile&>(board.Add({TezShapeType::Square, TezColorType::White}, kTemplate.name));
  tile.word = word;
  tile.ink = ink;
  tile.Dress();
  return tile;
}

bool WordTile::HasEdge(Color ink) { return PieceStyle::Contrast(ink, kFace) < PieceStyle::kLegibleContrast; }

DrawList WordTile::Picture(const ColorWord& word, const ColorWord& ink) {
  DrawList picture = {{.content = tileBackground, .size = kTileSize, .color = kFace}};
  const auto write = [&](Vec2 position, Color color) {
    picture.push_back({DrawItem::Kind::Label, word.Text(), position, kTextSize * kTextScale, 0, color});
  };
  for (const Vec2 offset : OutlineOffsets(ink.ink)) write(offset, kOutlineColor);
  write({}, ink.ink);
  return picture;
}

void WordTile::Dress() {
  showHalo = false;
  collider->boxSize = kTileSize;
  spriteRenderer->image = tileBackground;
  spriteRenderer->size = kTileSize;
  spriteRenderer->scale = {1, 1};
  spriteRenderer->tint = kFace;

  SetText(word.Text());
  textMesh->color = ink.ink.WithAlpha(0);
  textMesh->maxWidth = kTextSize.x;
  textMesh->fontSize = kTextSize.y;
  textMesh->scale = {kTextScale, kTextScale};

  for (const Vec2 offset : OutlineOffsets(ink.ink)) {
    Label& copy = *outline.emplace_back(&Object().Add<Label>(Text(), kTextSize.y));
    copy.maxWidth = kTextSize.x;
    copy.offset = offset;
    copy.color = kOutlineColor.WithAlpha(0);
    copy.order = textMesh->order - 1;
  }
  if (!outline.empty()) WantUpdates();
}

void WordTile::Update() {
  for (Label* copy : outline) {
    // The copies overlap, so each must fade faster than the word.
    copy->color.a = std::pow(textMesh->color.a, 4.f);
    copy->scale = textMesh->scale;
  }
}

}  // namespace tez
