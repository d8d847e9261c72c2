/*
 * Makes random moves on each update. Its chances and places all come from its own generator, so
 * they follow from the seed and the course of the game.
 */
#include "support/autoplay/RandomPlayer.h"

#include "catalogue/TezGridSystem.h"
#include "framework/GameManager.h"

namespace tez {

void RandomPlayer::Update() {
  GameManager& manager = *GameManager::Instance();
  // At 60 frames a second, play lasts about 1.5 seconds between pauses, and a pause about ten
  // frames.
  if (manager.IsGamePaused()) {
    if (OneIn(10)) manager.Resume();
  } else if (OneIn(90)) {
    manager.Pause();
  }

  if (OneIn(4)) {
    const Bounds area = kTezRectangleGridSystem.gameBounds;
    std::uniform_real_distribution<float> share;
    screen.Tap(area.min + area.Size() * Vec2{share(random), share(random)});
  }
  if (screen.ButtonCount() > 0 && OneIn(30)) screen.Press(static_cast<int>(random() % screen.ButtonCount()));
}

}  // namespace tez
