/*
 * Draws one word tile and keeps its selection and its link to the tile it is paired with. Init,
 * SetSelected, Match and Unmatch change that state and then go through Refresh, which derives the
 * look from DisplayState. The link is mutual, so a change on one tile also redraws the other.
 * PictureOf makes the same look as a draw list, from the same styles and measures as the live
 * tile.
 */
#include "games/colourword/PreTile.h"

#include "framework/pieces/PieceStyle.h"
#include "framework/rules/ColorWords.h"
#include "platform/scene/Touch.h"
#include "platform/scene/Tween.h"

namespace tez {
namespace {

using enum PreTileState;

constexpr Color STROKE_NORMAL = Color::Rgb(62, 84, 62);
constexpr Color STROKE_MATCHED = Color::Rgb(66, 66, 66);
constexpr Color STROKE_HIGHLIGHTED = Color::Rgb(0, 255, 0);
constexpr Color BACKGROUND_NORMAL = Color::Rgb(110, 169, 110);
constexpr Color BACKGROUND_MATCHED = Color::Rgb(85, 85, 85);

constexpr Vec2 kSize{2.95f, 1.08f};
constexpr float kCornerRadius = 0.26f;
constexpr float kStrokeWidth = 0.06f;
constexpr float kFontSize = 0.58f;

struct Style {
  float scale;
  Color outline;
  Color face;
};

// Paired tiles shrink to 0.8 and take the dark face. The two highlighted states share one look, so
// selecting either tile of a pair outlines both in green; what tells them apart is the wiggle of
// the selected one.
Style StyleOf(PreTileState state) {
  if (state == NORMAL || state == SELECTED) return {1, STROKE_NORMAL, BACKGROUND_NORMAL};
  return {0.8f, state == MATCHED ? STROKE_MATCHED : STROKE_HIGHLIGHTED, BACKGROUND_MATCHED};
}

Color InkOf(PreWord word) { return ColorWordNamed(EnumName(word.shadingColor)).ink; }

// Several inks are about as bright as the face, and need an edge to be read. It is drawn as copies of the word, each
// moved a little in another direction, in whichever of dark and light stands out better from both the ink and the face.
Color EdgeOf(Color ink, Color face) {
  constexpr Color kDark = Color::Grey(0.16f);
  constexpr Color kLight = Color::Grey(0.94f);
  const auto standsOut = [&](Color edge) {
    // An edge is only as good as its weaker contrast, so the smaller of the two counts. A tie goes
    // to dark.
    return std::min(PieceStyle::Contrast(edge, ink), PieceStyle::Contrast(edge, face));
  };
  return standsOut(kDark) >= standsOut(kLight) ? kDark : kLight;
}

// The copies are spread evenly round a circle: with eight of them, copy 1 is turned by 45 degrees
// and copy 2 by 90.
Vec2 EdgeOffset(int copy) { return Vec2{0.024f, 0}.Rotated(360.f * static_cast<float>(copy) / PreTile::kEdgeCopies); }

}  // namespace

DrawList PreTile::PictureOf(PreWord word, PreTileState state) {
  const auto [scale, outline, face] = StyleOf(state);
  const DrawItem box{.kind = DrawItem::Kind::Box, .size = kSize * scale, .cornerRadius = kCornerRadius * scale};
  DrawList picture = {box, box};
  picture[0].color = face;
  picture[1].color = outline;
  picture[1].stroke = kStrokeWidth * scale;
  const auto addWord = [&, size = scale](Vec2 offset, Color color) {
    picture.push_back({.kind = DrawItem::Kind::Label,
                       .content = std::string(EnumName(word.spellingColor)),
                       .position = offset * size,
                       .size = {0, kFontSize * size},
                       .color = color});
  };
  // The edge copies go in before the word itself, so that the ink ends up on top of them.
  for (int copy = 0; copy < kEdgeCopies; ++copy) addWord(EdgeOffset(copy), EdgeOf(InkOf(word), face));
  addWord({}, InkOf(word));
  return picture;
}

void PreTile::Awake() {
  Object().Add<Collider>().boxSize = kSize;
  body = &Object().AddChild("Body");
  background = &body->Add<Box>(kSize, kCornerRadius);
  stroke = &body->Add<Box>(kSize, kCornerRadius, kStrokeWidth);
  lettering = &body->AddChild("Lettering");
  for (int copy = 0; copy < kEdgeCopies; ++copy) {
    edge[copy] = &lettering->Add<Label>("", kFontSize);
    edge[copy]->offset = EdgeOffset(copy);
  }
  text = &lettering->Add<Label>("", kFontSize);
  halo = &body->Add<Box>(kSize, kCornerRadius);
  halo->color.a = 0;
}

// The ink must be set before Unmatch, whose Refresh works out the edge colour from text->color.
void PreTile::Init(PreWord newWord) {
  word = newWord;
  text->text = EnumName(word.spellingColor);
  text->color = InkOf(word);
  for (Label* copy : edge) copy->text = text->text;
  isSelected = false;
  Unmatch();
}

void PreTile::SetSelected(bool selected) {
  isSelected = selected;
  Refresh();
  // The sibling's look depends on whether this tile is selected, so it has to be redrawn too.
  if (sibling) sibling->Refresh();
}

// Both old links are cut before the new one is made; otherwise a former partner would still point
// at a tile that has moved on. Deselecting comes after linking, so both tiles redraw as MATCHED.
void PreTile::Match(PreTile& other) {
  Unmatch();
  other.Unmatch();
  sibling = &other;
  other.sibling = this;
  for (PreTile* tile : {this, &other}) {
    tile->SetSelected(false);
    tile->ShowHalo();
  }
}

void PreTile::Unmatch() {
  // The link is cleared on both sides before either tile redraws, or DisplayState would still
  // report a pair. With no partner, this just redraws the tile.
  if (PreTile* former = std::exchange(sibling, nullptr)) {
    former->sibling = nullptr;
    former->Refresh();
  }
  Refresh();
}

PreTileState PreTile::DisplayState() const {
  if (!sibling) return isSelected ? SELECTED : NORMAL;
  if (isSelected) return SELECTED_MATCHED_HIGHLIGHTED;
  return sibling->isSelected ? MATCHED_HIGHLIGHTED : MATCHED;
}

void PreTile::Refresh() {
  const auto [scale, outline, face] = StyleOf(DisplayState());
  body->scale = {scale, scale};
  stroke->color = outline;
  background->color = face;
  for (Label* copy : edge) copy->color = EdgeOf(text->color, face);

  // A tile that stays selected keeps its swing, so a mere change of colours does not restart it.
  if (isSelected && wiggle.IsRunning()) return;
  // The routine is stopped before its tween is killed and the tilt put back, so that no further
  // swing follows.
  wiggle.Stop();
  KillTweens(*body);
  body->rotation = 0;
  if (isSelected) wiggle = StartRoutine(Wiggle());
}

// Swings between 3 and -3 degrees and never ends by itself; Refresh stops it through the handle.
Routine PreTile::Wiggle() {
  for (float angle = 3;; angle = -angle) {
    const Tween swing = Play(RotateTo(*body, angle, 0.14f).Eased(Ease::InOutQuad));
    co_await swing;
  }
}

void PreTile::Shake() {
  // Moves the lettering and not the body, so it can run alongside the wiggle. The last step
  // returns to 0, which leaves the word centred after 0.3 seconds.
  const Tween shake = Sequence(*lettering);
  for (const float x : {0.14f, -0.12f, 0.08f, -0.04f, 0.f}) shake.Append(MoveXTo(*lettering, x, 0.06f));
}

void PreTile::ShowHalo() {
  halo->color = kWhite;
  halo->scale = {0.95f, 0.95f};
  Play(FadeTo(*halo, 0, 0.2f)).Join(ScaleTo(*halo, {1.1f, 1.2f}, 0.2f));
}

}  // namespace tez
