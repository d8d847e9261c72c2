#include "support/autoplay/Photographer.h"

#include <fmt/core.h>

namespace tez {
namespace {

// Long enough for pieces to fade in, and too short for the sharp player to answer.
constexpr double kSettlingTime = 0.15;
// While a question plays itself out before input opens.
constexpr double kWatchingInterval = 2;
constexpr double kMarkDelay = 0.45;
constexpr int kMostMoments = 6;

}  // namespace

Photographer::Photographer(GameRun& run, const std::filesystem::path& directory)
    : run(run),
      stem(directory / fmt::format("game{:03}-level{:03}-seed{}", static_cast<int>(run.setup.game), run.setup.level,
                                   run.setup.seed)) {
  std::filesystem::create_directories(directory);
  realScreen.LoadGame(run.setup.game);
  realScreen.SaveIntroduction(stem);
  realScreen.StartGame();
  Random::Seed(run.setup.seed);
}

void Photographer::AfterFrame() {
  const Screen& screen = run.screen;
  if (run.ended) {
    run.RunFor(2);
    return Save("results");
  }
  if (markIsSaved) return;

  const bool inputChanged = std::exchange(wasInputOpen, screen.isInputOpen) != screen.isInputOpen;
  if (inputChanged || lastInstruction != screen.instruction) {
    lastInstruction = screen.instruction;
    changeIsSaved = false;
    sinceChange.Restart();
  }

  if (!screen.marks.empty()) {
    markIsSaved = sinceChange.Seconds() >= kMarkDelay;
    if (markIsSaved) Save("mark");
  } else if (sinceChange.Seconds() >= (changeIsSaved ? kWatchingInterval : kSettlingTime)) {
    changeIsSaved = true;
    sinceChange.Restart();
    // The last place is kept for a moment at which the player can answer.
    if (moments < kMostMoments - (screen.isInputOpen ? 0 : 1)) Save(fmt::format("play{}", ++moments));
  }
}

void Photographer::Save(std::string_view name) { realScreen.SavePng(fmt::format("{}-{}.png", stem, name)); }

}  // namespace tez
