#pragma once

#include "games/colourword/PreBoard.h"

namespace tez {

// The colour-word game of the main menu. It deals whenever it is enabled and whenever the star is tapped, and stores
// nothing.
class TezPreGameController final : public Component {
 public:
  // The reset button is a widget of whoever shows the game. It is hidden while the star shows.
  explicit TezPreGameController(std::function<void(bool)> showResetButton)
      : showResetButton(std::move(showResetButton)) {}

  void Action_ResetGame() const { ConfirmPuzzleReset(*this); }
  const PreBoard& Board() const { return *board; }

 private:
  void Awake() override;
  void OnEnable() override { StartGame(); }
  void StartGame();
  void GameOver() const;

  const std::function<void(bool)> showResetButton;
  PreBoard* board = nullptr;
};

}  // namespace tez
