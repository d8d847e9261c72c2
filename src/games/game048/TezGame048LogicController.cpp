// Crazy Chaos: pieces bounce around the play area. Tap all those of the named look.

#include "framework/TezMiniGame.h"
#include "framework/pieces/Drift.h"
#include "framework/rules/Target.h"
#include "games/game048/Levels.h"

namespace tez::game048 {
namespace {

constexpr SpeedGrade kGrade{.thresholds = {0.5, 0.6, 0.75, 1.0, 1.1, 1.2, 1.3, 1.4, 1.5}};

// Where a whole colour or shape is asked for, a challenge thins the other looks out to a random few.
Looks DrawMisleadLooks(const Target& target, const Looks& pool, int similarityChallenge) {
  // A target of one exact look, or a level without a challenge, takes the target's own choice of
  // misleads unthinned.
  if (target.kind == Target::ShapeAndColor || similarityChallenge == 0) {
    return target.MisleadLooks(pool, similarityChallenge);
  }
  const Looks others = target.MisleadLooks(pool, 0);
  // Counts the looks of the pool that are not among the others, and so sets how hard to thin. If
  // 25 looks leave 20 others, side is 5, each other look stays with a chance of 1 in 5, and about
  // 4 remain.
  const int side = static_cast<int>(pool.size() - others.size());
  const Looks few = Filtered(others, [&](const TezGamePieceModel&) { return Random::Range(0, side) == 0; });
  // Chance may reject every look, and the misleads still have to be drawn from something.
  return few.empty() ? others : few;
}

class TezGame048LogicController final : public TezMiniGame {
  void InitPieces() override {
    level = BeginQuestion(kLevels);
    const Palette palette = kNumberedLadder.At(level.modelList);
    const Looks pool = palette.AllLooks({.physicsEnabled = true, .colorblindEnabled = true});
    target = Target::Draw(palette, level.questionType);
    board.Add(DrawLooks(target.AnswerLooks(pool), level.answerPieces));
    board.Add(DrawLooks(DrawMisleadLooks(target, pool, level.similarityChallenge), level.misleadPieces));
  }

  void PlacePieces() override { PlaceAt(board, Shuffled(CreateGrid(6, 8).Positions())); }

  void UpdateInstructions() override {
    ConfigureUIText(Instruction("text1", {{"ARTICLE", target.Article()}, {"NAME", target.Name()}}), false);
  }

  // Returns only after the drift delay, so whatever awaits this routine goes on with the pieces
  // already moving.
  Routine StartPieces() override {
    ShowAll(board);
    StartDrifting(board, level.minSpeed, level.maxSpeed);
    co_await Seconds(kDriftDelay);
  }

  void Process(TezGamePiece& tapped) override {
    tapped.StopMovement();
    // Judged by look and not by identity, so a mislead that matched the target would count as a
    // step as well. DrawMisleadLooks must not let one through.
    const bool isTarget = target.Matches(tapped.Model());
    if (isTarget) Vanish(tapped);
    AnswerStep(isTarget, kGrade, level.answerPieces);
  }

  // Freeze acts on the pieces still on the board, so it has to come before Clear.
  void ResetPieces() override {
    board.Freeze();
    board.Clear();
  }

  DifficultyLevelData level{};
  Target target;
};

const GameTemplate<TezGame048LogicController> kTemplate(TezGameType::Game048);

}  // namespace
}  // namespace tez::game048
