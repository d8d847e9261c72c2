// Equal Groups: pairs of groups follow one another. Tap when the left and the right hold the same pieces.

#include "framework/TezStreamGame.h"
#include "framework/pieces/Scenery.h"
#include "framework/rules/Target.h"
#include "games/game042/Levels.h"

namespace tez::game042 {
namespace {

constexpr SpeedGrade kGrade{.thresholds = kQuarterSeconds, .perLevel = 0.08, .cap = 50};
// The questionType for which the sides are filled from the whole pool but its last look, instead
// of from the target's own answers.
constexpr int kAlmostAnyLook = 3;

class TezGame042LogicController final : public TezStreamGame {
  Routine Init() override {
    // InitPieces makes every piece untappable, so it is the catcher that lets a tap anywhere reach
    // Process, which ignores what was tapped.
    AddTapCatcher();
    // Dark enough to stand out on a full board.
    Scenery::AddCenterLine(Object(), GameBounds()).color = kSlate.WithAlpha(0.7f);
    co_await NextFrame();
  }

  void InitValues() override { level = BeginQuestion(kLevels); }

  void InitPieces() override {
    // A match comes by chance one time in ten, and for certain once it is overdue.
    itMatches = Random::Range(0, 10) == 0 || DrawIsOverdue();

    const Palette palette = kCommonLadder.At(level.modelList);
    const Target target = Target::Draw(palette, level.questionType);
    const Looks pool = palette.AllLooks();
    const Looks answers =
        level.questionType == kAlmostAnyLook ? Looks(pool.begin(), pool.end() - 1) : target.AnswerLooks(pool);

    // Both sides start as the same looks. To break the match, one front piece is swapped for a
    // look unlike right.front(), which changes how often a look occurs on that side: A A B against
    // A A B becomes C A B against A A B.
    Looks left = DrawLooks(answers, level.maxObjects);
    Looks right = left;
    if (!itMatches) {
      const auto differs = [&](const TezGamePieceModel& look) { return look != right.front(); };
      // With a single answer look, nothing would be left after the filter to draw from, so the
      // swap must then use a misleading look.
      if (answers.size() > 1 && RandomBoolean()) {
        left.front() = RandomOne(Filtered(answers, differs));
      } else {
        const auto mislead = RandomOne(Filtered(target.MisleadLooks(pool, level.similarityChallenge), differs));
        (RandomBoolean() ? left : right).front() = mislead;
      }
    }
    leftPieces = board.Add(left);
    rightPieces = board.Add(right);
    SetTappable(board, false);
  }

  // Each side is shuffled on its own, so neither the order of the pieces nor the place of the
  // swapped one gives the answer away.
  void PlacePieces() override {
    const TezGrid grid = CreateGrid(6, 8);
    PlaceAt(leftPieces, Shuffled(grid.LeftHalf()));
    PlaceAt(rightPieces, Shuffled(grid.RightHalf()));
  }

  void UpdateInstructions() override { ConfigureUIText(Instruction("text1"), false); }

  Routine WaitForInput() override {
    // Waiting is right when the sides differ and leads to the next pair; letting a match go by is
    // a miss.
    return WaitForInputThreshold(DrawWaitTime(level, itMatches), [this] { itMatches ? Miss() : NextStep(); });
  }

  void Process(TezGamePiece&) override { Answer(itMatches, Grade(kGrade, StepQuestionTimeSpent())); }

  DifficultyLevelData level{};
  bool itMatches = false;
  Pieces leftPieces;
  Pieces rightPieces;
};

const GameTemplate<TezGame042LogicController> kTemplate(TezGameType::Game042);

}  // namespace
}  // namespace tez::game042
