/*
 * Drives the whole game in one process, frame by frame. The waits for the screen and the game come
 * down to Frame, which steps the sandbox and draws when a drawing is due: RunUntil repeats it
 * until a condition holds, and RunEffects a fixed 120 times. Play adds the way from the menu and
 * back to PlayLoadedGame, so it needs the menu to be showing, as the constructor and Play itself
 * leave it.
 */
#include "support/bench/Session.h"

#include "catalogue/TezEvent.h"
#include "data/account/AuthManager.h"
#include "data/training/TrainingDataManager.h"
#include "framework/GameManager.h"
#include "support/autoplay/SharpPlayer.h"
#include "support/bench/Figures.h"
#include "support/bench/YearOfPlay.h"

namespace tez {
namespace {

constexpr int kEffectFrames = 120;
constexpr int kMostFrames = 60 * 3600;

}  // namespace

Session::Session(const std::filesystem::path& dataDir) {
  const UtcTime now = std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now());
  sandbox.engine.emplace(Engine::Options{.dataDir = dataDir, .steppedFrom = now, .seed = 1});
  ui.emplace();
  // Rows made ahead come as they would for a player.
  ui->finishesRowsAhead = false;
  desktop.emplace();
  speaker.emplace();
  sandbox.engine->LoadScene("TezStartup");
  RunUntil([this] { return ui->IsVisible("startButton"); }, "the menu");
  RunEffects();
  // The silent sign-in runs behind the menu.
  sandbox.Settle();
  if (!AuthManager::Instance()->IsAuthenticated()) throw std::runtime_error("the silent sign-in failed");
}

double Session::Frame() {
  const Instant start = Now();
  sandbox.Step();
  // The count goes up first, so with drawsEvery at 3 the frames 3, 6 and 9 are drawn. It is a
  // divisor and must not be 0.
  if (++frames % drawsEvery == 0) ui->Render();
  return MillisecondsSince(start);
}

void Session::Click(std::string_view name) {
  ClickWhenShown(name);
  RunEffects();
}

void Session::ClickWhenShown(std::string_view name) {
  RunUntil([&] { return ui->IsVisible(name); }, fmt::format("the item {}", name));
  ui->Click(name);
}

std::vector<double> Session::PlayLoadedGame() {
  const GameManager& game = *GameManager::Instance();
  Screen& screen = sandbox.Spawn<Screen>();
  ClickWhenShown("startGame");
  RunUntil([&] { return game.IsGameActive(); }, "the game's start");
  SharpPlayer::Seat(game.GameType(), screen);

  std::vector<double> times;
  while (game.IsGameActive()) {
    // A game that is over after exactly 216000 frames still passes, because the loop's condition
    // is tested first.
    if (std::ssize(times) == kMostFrames) throw std::runtime_error("a game did not end");
    times.push_back(Frame());
  }
  screen.Object().Destroy();
  RunEffects();
  // This holds whatever was logged since the last Clear, so an error from before the game stops
  // the run here too.
  if (const auto errors = sandbox.log.Errors(); !errors.empty()) throw std::runtime_error(errors.front());
  sandbox.log.Clear();
  return times;
}

std::vector<double> Session::Play(TezGameType game) {
  TrainingDataManager::Instance()->SetDifficulty(game, kMeasuredLevel);
  SendEvent(TezEvent::PLAY_GAME, game);
  RunEffects();
  std::vector<double> times = PlayLoadedGame();
  Click("continueSingle");
  return times;
}

void Session::RunUntil(const std::function<bool()>& condition, std::string_view what) {
  // The condition comes before the frame, so one that holds already costs no frame.
  for (int frame = 0; !condition(); ++frame) {
    if (frame == kMostFrames) throw std::runtime_error(fmt::format("{} never came", what));
    Frame();
  }
}

void Session::RunEffects() {
  for (int frame = 0; frame < kEffectFrames; ++frame) Frame();
}

}  // namespace tez
