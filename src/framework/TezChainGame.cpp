/*
 * Computes the places of a winding chain and draws its track, sockets and start markers. LayChain
 * comes first in a question, because AddSocket and StartPieces use the track that it creates.
 * Track and sockets start out transparent, and StartPieces fades them in along with the pieces.
 */
#include "framework/TezChainGame.h"

#include "framework/pieces/Scenery.h"
#include "platform/scene/Tween.h"

namespace tez {
namespace {

constexpr Color kTrackColor = Color::Rgb(221, 226, 237);
constexpr float kTrackWidth = 0.15f;
constexpr Vec2 kSocketSize{0.76f, 0.76f};

constexpr Color kMarkerGrey = Color::Rgb(108, 108, 108);
constexpr float kMarkerScale = 0.3f;
// In marker heights below the first piece's centre.
constexpr float kMarkerDrop = 1.83f;

}  // namespace

Routine TezChainGame::Init() {
  // The markers have a pool and a board of their own, so they can be shown and cleared apart from
  // the pieces.
  pointers = Board(AddPool("PointerPool"));
  return TezMiniGame::Init();
}

std::vector<Vec2> TezChainGame::LayChain(int length, int topRow) {
  // A lap is a full row and the one cell that leads down to the next.
  constexpr int kLap = kCols + 1;
  const TezGrid grid = CreateGrid(kCols, kRows);
  std::vector<Vec2> places;
  for (int i = 0; i < length; ++i) {
    const int lap = i / kLap;
    const int along = std::min(i % kLap, kCols - 1);
    // With 6 columns and top row 6, place 5 is column 5 of row 6, place 6 leads down to row 5, and
    // place 7 starts leftwards at column 5 of row 4. Place 26 is the last one on row 0; the next
    // would fall on row -1.
    places.push_back(grid.PositionOf(lap % 2 == 0 ? along : kCols - 1 - along, topRow - 2 * lap - i % kLap / kCols));
  }

  track = &Object().AddChild("Track");
  for (int i = 1; i < length; ++i) {
    Line& stretch = Scenery::AddRule(*track, places[i - 1], places[i]);
    stretch.width = kTrackWidth;
    stretch.color = kTrackColor.WithAlpha(0);
  }
  // Needs a length of at least 1, since an empty vector has no front.
  AddStartMarkers(places.front());
  return places;
}

SceneObject& TezChainGame::AddSocket(Vec2 place, std::string caption) {
  SceneObject& socket = track->AddChild("Socket");
  Box& disc = Scenery::AddPanel(socket, Bounds::Around(place, kSocketSize), kTrackColor.WithAlpha(0));
  // Half the width as radius turns the square panel into a circle.
  disc.cornerRadius = kSocketSize.x / 2;
  Label& label = Scenery::AddCaption(socket, std::move(caption), place, 0.38f);
  label.color.a = 0;
  label.tint.a = 0.6f;
  return socket;
}

void TezChainGame::AddStartMarkers(Vec2 start) {
  for (const float column : {-1.f, 0.f, 1.f}) {
    TezGamePiece& marker = pointers.AddUntappable({TezShapeType::Triangle, TezColorType::White});
    marker.Object().rotation = 270;
    // The alpha rises from 0.25 through 0.5 to 0.75, left to right.
    marker.spriteRenderer->tint = kMarkerGrey.WithAlpha(0.5f + 0.25f * column);
    marker.SetScale(kMarkerScale);
    const Vec2 size = kSpriteSize * marker.spriteRenderer->scale * kMarkerScale;
    marker.SetPosition(start + size * Vec2{column, -kMarkerDrop});
  }
}

Routine TezChainGame::StartPieces() {
  for (Drawable* part : track->FindAll<Drawable>()) Play(FadeTo(*part, 1, gamePieceFadeTime));
  ShowAll(pointers);
  return TezMiniGame::StartPieces();
}

// The track pointer is cleared as the fade begins, so a second reset cannot fade the same track
// again.
void TezChainGame::ResetPieces() {
  TezMiniGame::ResetPieces();
  pointers.Clear();
  // A skipped question has laid no chain.
  if (track) Scenery::FadeAway(*std::exchange(track, nullptr));
}

}  // namespace tez
