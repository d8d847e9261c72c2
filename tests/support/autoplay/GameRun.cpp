/*
 * Sets up one game from a GameSetup, seats a player and steps the engine until GAME_END or a
 * limit. The Screen component hears the events and holds what the tests read afterwards, such as
 * the marks.
 */
#include "support/autoplay/GameRun.h"

#include "catalogue/TezEvent.h"
#include "data/models/TezGame.h"
#include "data/training/TrainingDataManager.h"
#include "framework/GameManager.h"
#include "platform/device/Localisation.h"
#include "platform/scene/Templates.h"
#include "support/autoplay/RandomPlayer.h"
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

constexpr int kLongestGameInSeconds = 3600;

}  // namespace

std::vector<TezGameType> RegisteredGames() {
  std::vector<TezGameType> games;
  for (const TezGameType game : LiveGameTypes()) {
    if (Template::Find(EnumName(game))) games.push_back(game);
  }
  return games;
}

GameRun::GameRun(const GameSetup& setup, Start start)
    : Sandbox(setup.seed), setup(setup), screen(engine->Root().AddChild("Screen").Add<Screen>()) {
  // Language, colours and level are set before the game is loaded, for either kind of start.
  Localisation::SetLanguage(setup.language);
  TezGame::Instance().model.showColorblind = setup.colorblind;
  TrainingDataManager::Instance()->SetDifficulty(setup.game, setup.level);
  screen.Listen(TezEvent::GAME_END, [this] { ended = true; });
  // The caller must then load and start the game and seed the generator itself, as Photographer
  // does through RealScreen.
  if (start == Start::ByCaller) return;
  GameManager::Instance()->Load(setup.game, false);
  GameManager::Instance()->Initiate();
  // From here on the draws are the game's alone.
  Random::Seed(setup.seed);
}

void GameRun::Seat(Player player) {
  if (player == Player::Sharp) {
    SharpPlayer::Seat(setup.game, screen);
  } else {
    screen.Object().Add<RandomPlayer>(screen, setup.seed);
  }
}

void GameRun::PlayToEnd(const std::function<void()>& afterFrame) {
  // At most 3600 seconds of game time, or 216000 frames. Reaching the limit throws nothing, so
  // `ended` tells whether the game finished.
  for (int frame = 0; !ended && frame * kFrame < kLongestGameInSeconds; ++frame) {
    Step();
    if (afterFrame) afterFrame();
    // Errors() copies the matching lines, so it is asked only at frame 0 and then every 600
    // frames, or ten seconds of game time.
    if (frame % 600 == 0 && !log.Errors().empty()) return;
  }
}

void GameRun::AwaitInput() {
  if (!RunUntil([this] { return screen.isInputOpen; }, 120)) throw std::runtime_error("Input did not open");
  RunFor(0.15);
}

int GameRun::Correct() const { return static_cast<int>(std::ranges::count(screen.marks, true)); }

int GameRun::StoredLevel() const { return TrainingDataManager::Instance()->GetDifficulty(setup.game); }

}  // namespace tez
