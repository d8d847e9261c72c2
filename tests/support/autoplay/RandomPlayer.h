#pragma once

#include <random>

#include "support/autoplay/Screen.h"

namespace tez {

// Taps anywhere, presses any button, pauses and resumes, all at any moment.
class RandomPlayer final : public Component {
 public:
  RandomPlayer(Screen& screen, std::uint64_t seed) : screen(screen), random(seed) {}

 private:
  void Awake() override { WantUpdates(); }
  void Update() override;
  bool OneIn(int frames) { return random() % frames == 0; }

  Screen& screen;
  // Not the engine's generator, so that a seed gives both players the same first question.
  std::mt19937_64 random;
};

}  // namespace tez
