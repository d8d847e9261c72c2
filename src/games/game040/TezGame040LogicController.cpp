// Exclusive Grouping: remember a group. It then keeps changing places, each time with an intruder to tap.

#include "framework/TezMiniGame.h"
#include "framework/rules/Variety.h"
#include "games/game040/Levels.h"

namespace tez::game040 {
namespace {

constexpr SpeedGrade kGrade{.thresholds = kQuarterSeconds, .perLevel = 0.03, .cap = 50};
// Added to every time-out for each level of difficulty, without a cap.
constexpr double kSecondsPerLevel = 0.1;

class TezGame040LogicController final : public TezMiniGame {
  Routine ShowQuestion() override { return ShowAfterPreWait(); }

  void InitPieces() override {
    level = BeginQuestion(kLevels);
    const Looks looks =
        LooselyVariedLooks(FullPalette(), {level.varietyInColor, level.varietyInShape}, level.modelList);
    SetTappable(board.Add(Looks(looks.begin(), looks.begin() + level.memorableObjects)), false);
    outsiderLooks.assign(looks.begin() + level.memorableObjects, looks.end());
    intruderPiece = nullptr;
  }

  void PlacePieces() override { PlaceAt(board, Shuffled(CreateGrid(6, 8).Positions())); }

  void UpdateInstructions() override { ConfigureUIText(Instruction("text1"), true); }

  Routine WaitForInput() override {
    return WaitForInputThreshold(level.memorizeTime + Difficulty() * kSecondsPerLevel, [this] { TimeOut(); });
  }

  void TimeOut() {
    if (intruderPiece) {
      multiplierSum = 0;
      Miss();
    } else {
      ConfigureUIText(Instruction("text2"), false);
      SetTappable(board, true);
      NextStep();
    }
  }

  Routine StepQuestion() override {
    if (intruderPiece) board.Remove(*intruderPiece);
    intruderPiece = &board.Add(RandomOne(outsiderLooks));
    PlacePieces();
    co_await StartPieces();
  }

  void Process(TezGamePiece& tapped) override {
    const bool isIntruder = &tapped == intruderPiece;
    if (isIntruder) Vanish(tapped);
    AnswerStep(isIntruder, kGrade, level.totalIntruders);
  }

  DifficultyLevelData level{};
  Looks outsiderLooks;
  // Null while the group is being learnt.
  TezGamePiece* intruderPiece = nullptr;
};

const GameTemplate<TezGame040LogicController> kTemplate(TezGameType::Game040);

}  // namespace
}  // namespace tez::game040
