// Divisible by X: tap every number that the named digit divides.

#include "framework/TezMiniGame.h"
#include "games/game027/Levels.h"

namespace tez::game027 {
namespace {

using namespace looks;

constexpr SpeedGrade kGrade{.thresholds = kQuarterSeconds};
// Of the twelve looks, the divisible numbers draw from this many, and so do the others.
constexpr int kLooksInUse = 9;

class TezGame027LogicController final : public TezMiniGame {
  void InitPieces() override {
    level = BeginQuestion(kLevels);
    Shuffle(divisors);
    Palette palette{{Circle, Square, Heart, Hexagon}, {Red, Green, Blue}};
    palette.Shuffle();
    const Looks looks = palette.AllLooks({});

    answerPieces = board.Add(DrawLooks(looks, level.numOfAnswerObjects, kLooksInUse));
    for (TezGamePiece* piece : answerPieces) piece->SetText(std::to_string(DrawMultipleOf(TheDivisor())));
    for (TezGamePiece* piece : board.Add(DrawLooks(Shuffled(looks), level.numOfMisleadObjects, kLooksInUse))) {
      piece->SetText(std::to_string(DrawMislead()));
    }
  }

  int DrawMultipleOf(int divisor) const {
    return divisor * Random::Range(level.minMultiplier, level.maxMultiplier + 1);
  }

  // The other divisor is drawn anew each time: 3 divides every multiple of 6.
  int DrawMislead() const {
    while (true) {
      const int number = DrawMultipleOf(RandomOne(divisors | std::views::drop(1)));
      if (number % TheDivisor() != 0) return number;
    }
  }

  void PlacePieces() override { PlacePiecesRandomly(board); }

  void UpdateInstructions() override {
    ConfigureUIText(Instruction("text1", {{"NUMBER", std::to_string(TheDivisor())}}), false);
  }

  void Process(TezGamePiece& tapped) override {
    const bool isDivisible = Contains(answerPieces, tapped);
    if (isDivisible) Vanish(tapped);
    AnswerStep(isDivisible, kGrade, level.numOfAnswerObjects);
  }

  int TheDivisor() const { return divisors.front(); }

  DifficultyLevelData level{};
  std::array<int, 6> divisors = {3, 4, 6, 7, 8, 9};
  Pieces answerPieces;
};

const GameTemplate<TezGame027LogicController> kTemplate(TezGameType::Game027);

}  // namespace
}  // namespace tez::game027
