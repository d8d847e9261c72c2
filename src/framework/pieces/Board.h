#pragma once

#include <string_view>

#include "framework/pieces/TezGamePiece.h"
#include "platform/scene/Pool.h"

namespace tez {

// How long pieces take to fade in and out.
inline constexpr float gamePieceFadeTime = 0.1f;

void ShowAll(const Pieces& pieces);
void HideAll(const Pieces& pieces);
void SetTappable(const Pieces& pieces, bool tappable);
// Gone at once, without a fade, and so are its moves. It stays on its board.
void Vanish(TezGamePiece& piece);
bool Contains(const Pieces& pieces, const TezGamePiece& piece);

// The pieces of the current question, in the order they were added. Pointers to them are good until they are removed.
class Board {
 public:
  Board() = default;
  explicit Board(Pool& pool) : pool(&pool) {}

  // Takes a piece from the pool: at the origin, tappable, and invisible until it is shown.
  TezGamePiece& Add(const TezGamePieceModel& look, std::string_view templateName = "GamePiece");
  Pieces Add(const TezGamePieceModel& look, int count);
  Pieces Add(const Looks& looks);
  // A piece that is only to be looked at.
  TezGamePiece& AddUntappable(const TezGamePieceModel& look);

  // Fades out and goes back to the pool.
  void Remove(TezGamePiece& piece);
  void Clear();

  // Stops every piece where it is, whether a tween or the physics moves it. Fades go on.
  void Freeze() const;

  operator const Pieces&() const { return pieces; }
  auto begin() const { return pieces.begin(); }
  auto end() const { return pieces.end(); }
  int size() const { return static_cast<int>(pieces.size()); }
  TezGamePiece& operator[](int index) const { return *pieces.at(index); }

 private:
  void Return(TezGamePiece& piece) const;

  Pool* pool = nullptr;
  Pieces pieces;
};

}  // namespace tez
