#pragma once

#include "catalogue/TezGameType.h"
#include "support/Sandbox.h"
#include "support/autoplay/Screen.h"

namespace tez {

// The live games that have a template, in order.
std::vector<TezGameType> RegisteredGames();

struct GameSetup {
  TezGameType game = TezGameType::Template;
  int level = 1;
  std::uint64_t seed = 1;
  bool colorblind = false;
  std::string language = "en";
};

// One game on the stepped clock and scratch data.
class GameRun : public Sandbox {
 public:
  enum class Player { Sharp, Random };

  enum class Start { WithoutWindow, ByCaller };

  explicit GameRun(const GameSetup& setup, Start start = Start::WithoutWindow);

  void Seat(Player player);
  // Stops early at the first error in the log.
  void PlayToEnd(const std::function<void()>& afterFrame = {});
  // For tests that play by hand: runs until input is open and the pieces have faded in. Throws if that never happens.
  void AwaitInput();

  int Correct() const;
  // The level that is stored for the game.
  int StoredLevel() const;

  const GameSetup setup;
  Screen& screen;
  bool ended = false;
};

}  // namespace tez
