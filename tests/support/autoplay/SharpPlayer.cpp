/*
 * Seats a registered player at the screen and lets it answer question after question. Seat gets
 * the player from the factory kept for the game, hands it the screen and starts PlayGame, which
 * runs a PlayQuestion routine until the screen shows another mark. Ready, TapWhenReady and
 * StepEnds give such a routine its timing by watching isInputOpen once a frame. A factory must be
 * registered before Seat asks for it.
 */
#include "support/autoplay/SharpPlayer.h"

#include <map>

#include "framework/TezMiniGame.h"

namespace tez {
namespace {

constexpr double kReactionTime = 0.2;
// The mark shows for 0.7 s, then the pieces fade for 0.1 s.
constexpr double kBetweenQuestions = 0.82;

// Being local to the function, the map is built on first use, so PlayerOf objects at namespace
// scope can register during static initialisation in whatever order they are built.
auto& Registry() {
  static std::map<TezGameType, std::function<SharpPlayer&(SceneObject&)>> players;
  return players;
}

}  // namespace

void SharpPlayer::Register(TezGameType gameType, std::function<SharpPlayer&(SceneObject&)> add) {
  Registry()[gameType] = std::move(add);
}

void SharpPlayer::Seat(TezGameType gameType, Screen& screen) {
  if (!Registry().contains(gameType)) throw std::out_of_range(fmt::format("{} has no player", EnumName(gameType)));
  SharpPlayer& player = Registry()[gameType](screen.Object());
  player.screen = &screen;
  player.gameType = gameType;
  player.StartRoutine(player.PlayGame());
}

Routine SharpPlayer::PlayGame() {
  while (true) {
    // Taken before the question starts, so a mark that it earns makes the count differ and ends
    // the wait.
    const std::size_t marked = screen->marks.size();
    const RoutineHandle question = StartRoutine(PlayQuestion());
    while (screen->marks.size() == marked) co_await NextFrame();
    question.Stop();
    co_await Seconds(kBetweenQuestions);
  }
}

Routine SharpPlayer::Ready() {
  // Input may close again during the reaction time; then the wait starts over.
  do {
    while (!screen->isInputOpen) co_await NextFrame();
    co_await Seconds(kReactionTime);
  } while (!screen->isInputOpen);
}

Routine SharpPlayer::TapWhenReady(Vec2 position) {
  co_await Ready();
  screen->Tap(position);
}

Routine SharpPlayer::StepEnds() {
  while (screen->isInputOpen) co_await NextFrame();
}

std::string SharpPlayer::Text(std::string_view key) const { return InstructionOf(gameType, key); }

Target SharpPlayer::ReadTarget() const {
  Target best;
  std::size_t longest = 0;
  const auto consider = [&](const Target& target) {
    const std::string name = target.Name();
    // The longest name found wins: a name that is part of a longer one in the instruction must not
    // hide it.
    if (name.size() <= longest || screen->instruction.find(name) == std::string::npos) return;
    best = target;
    longest = name.size();
  };
  const auto shapes = std::span(EnumTraits<TezShapeType>::members).subspan(1);
  const auto colors = std::span(EnumTraits<TezColorType>::members).subspan(1);
  for (const auto& shape : shapes) consider({Target::ShapeOnly, shape.value});
  for (const auto& color : colors) {
    consider({.kind = Target::ColorOnly, .answerColor = color.value});
    for (const auto& shape : shapes) consider({Target::ShapeAndColor, shape.value, color.value});
  }
  if (longest == 0) throw std::runtime_error("The instruction names no target: " + screen->instruction);
  return best;
}

}  // namespace tez
