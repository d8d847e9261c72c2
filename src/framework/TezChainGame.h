#pragma once

#include "framework/TezMiniGame.h"

namespace tez {

// A game whose pieces form a chain that winds down the play area: rightwards along a row, two rows down, leftwards, and
// so on. Three markers show where it starts, and a faint track how it runs.
class TezChainGame : public TezMiniGame {
 protected:
  static constexpr int kCols = 6;
  static constexpr int kRows = 8;

  // Lays the track and the markers of this question, and returns the places of the chain's pieces from its start.
  std::vector<Vec2> LayChain(int length, int topRow = kRows - 2);
  // Marks a place of the chain as one that waits for its piece. It goes with the track at the latest.
  SceneObject& AddSocket(Vec2 place, std::string caption);

  Routine Init() override;
  Routine StartPieces() override;
  void ResetPieces() override;

 private:
  void AddStartMarkers(Vec2 start);

  Board pointers;
  SceneObject* track = nullptr;
};

}  // namespace tez
