#pragma once

#include <array>
#include <functional>
#include <string>

#include "games/colourword/PreStar.h"
#include "games/colourword/PreTile.h"

namespace tez {

// The colour-word puzzle: pair each word on the left with one on the right that has a colour in common with it. The
// board starts over on PRE_RESET_GAME; dealing and keeping score are its owner's.
class PreBoard final : public Component {
 public:
  // What the tiles cover, about the board's object.
  static constexpr Bounds kBounds{{-3.3f, -3.9f}, {3.3f, 3.9f}};

  // The nth pair plays `pairSound` followed by n. `completed` runs whenever a pairing finishes the puzzle.
  PreBoard(std::string pairSound, std::function<void()> completed)
      : pairSound(std::move(pairSound)), completed(std::move(completed)) {}

  // Deals a random puzzle.
  void StartGame();
  // Undoes all pairs. The tries stay counted.
  void ResetGame();

  int NumGuesses() const { return numGuesses; }
  bool IsPerfect() const { return numGuesses == PrePuzzle::kPairs; }

  using Column = std::array<PreTile*, PrePuzzle::kPairs>;
  // From the top down.
  const Column& LeftTiles() const { return leftTiles; }
  const Column& RightTiles() const { return rightTiles; }

  // Taps count only while playing.
  bool isPlaying = false;
  bool isGameOver = false;
  bool logsTaps = true;

 private:
  void Awake() override;
  Column InitTiles(bool isLeft);
  void Process(PreTile& tapped);
  void Pick(PreTile* tile);
  void TryPair(PreTile& first, PreTile& second);

  const std::string pairSound;
  const std::function<void()> completed;
  Column leftTiles{};
  Column rightTiles{};
  PreStar* star = nullptr;
  PreTile* currentTile = nullptr;
  int numGuesses = 0;
};

// Asks whether to start the puzzle over, and on a yes sends PRE_RESET_GAME.
void ConfirmPuzzleReset(const Lifetime& owner);

}  // namespace tez
