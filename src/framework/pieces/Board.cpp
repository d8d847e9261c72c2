/*
 * Keeps the list of pieces in play and moves them between the pool and the board. Add spawns a
 * piece, gives it its look and records it; Remove and Clear strike it off the list first and then
 * send it back through Return. Adding needs a board that was built with a pool.
 */
#include "framework/pieces/Board.h"

#include <algorithm>

#include "platform/scene/Tween.h"

namespace tez {

void ShowAll(const Pieces& pieces) {
  for (TezGamePiece* piece : pieces) piece->Show(gamePieceFadeTime);
}

void HideAll(const Pieces& pieces) {
  for (TezGamePiece* piece : pieces) piece->Hide(gamePieceFadeTime);
}

void SetTappable(const Pieces& pieces, bool tappable) {
  for (TezGamePiece* piece : pieces) piece->SetTappable(tappable);
}

void Vanish(TezGamePiece& piece) {
  KillTweens(piece.Object());
  piece.Object().SetActive(false);
}

bool Contains(const Pieces& pieces, const TezGamePiece& piece) {
  return std::ranges::find(pieces, &piece) != pieces.end();
}

TezGamePiece& Board::Add(const TezGamePieceModel& look, std::string_view templateName) {
  auto& piece = pool->Spawn<TezGamePiece>(templateName);
  piece.SetModel(look);
  pieces.push_back(&piece);
  return piece;
}

// A negative count adds nothing; without the max it would become a huge vector size.
Pieces Board::Add(const TezGamePieceModel& look, int count) { return Add(Looks(std::max(count, 0), look)); }

Pieces Board::Add(const Looks& looks) {
  Pieces added;
  for (const TezGamePieceModel& look : looks) added.push_back(&Add(look));
  return added;
}

TezGamePiece& Board::AddUntappable(const TezGamePieceModel& look) {
  TezGamePiece& piece = Add(look);
  piece.SetTappable(false);
  return piece;
}

void Board::Remove(TezGamePiece& piece) {
  // A piece that is not on the list is left alone, so removing one twice does not return it twice.
  if (std::erase(pieces, &piece) > 0) Return(piece);
}

void Board::Clear() {
  for (TezGamePiece* piece : std::exchange(pieces, {})) Return(*piece);
}

void Board::Return(TezGamePiece& piece) const {
  // Taps end and the cell is freed at once, while the despawn waits for the fade.
  piece.SetTappable(false);
  piece.SetGridPoint(nullptr);
  piece.Hide(gamePieceFadeTime);
  pool->Despawn(piece.Object(), gamePieceFadeTime);
}

void Board::Freeze() const {
  for (TezGamePiece* piece : pieces) {
    KillTweens(piece->Object());
    // Pieces without physics are skipped, since StopMovement would log a warning for each.
    if (piece->Model().physicsEnabled) piece->StopMovement();
  }
}

}  // namespace tez
