#pragma once

#include "framework/pieces/Board.h"
#include "framework/rules/ColorWords.h"

namespace tez {

// A wide piece that spells one colour in the ink of another.
class WordTile final : public TezGamePiece {
 public:
  static WordTile& AddTo(Board& board, const ColorWord& word, const ColorWord& ink);
  // As it appears on the board, at the origin.
  static DrawList Picture(const ColorWord& word, const ColorWord& ink);
  // An ink too pale to read on the tile is written with a dark edge.
  static bool HasEdge(Color ink);

  static constexpr Color kFace = kWhite;

  // Either of its colours is either of the other's.
  bool SharesColorWith(const WordTile& other) const { return Carries(other.word) || Carries(other.ink); }

 private:
  bool Carries(const ColorWord& color) const { return color == word || color == ink; }
  void Dress();
  void Update() override;

  ColorWord word;
  ColorWord ink;
  std::vector<Label*> outline;
};

}  // namespace tez
