// Sorted Sequence: numbered objects lie scattered. Tap those of the named kind from the lowest number up.

#include "framework/TezMiniGame.h"
#include "framework/rules/Staggered.h"
#include "framework/rules/TargetScatter.h"
#include "games/game012/Levels.h"

namespace tez::game012 {
namespace {

constexpr SpeedGrade kGrade{.thresholds = kQuarterSeconds};
constexpr int kMostTargets = 10;
// The gap between the targets' numbers; the upper bound is exclusive.
constexpr int minDelta = 3;
constexpr int maxDelta = 6;
// The chance that a mislead has a near number.
constexpr float misleadProbability = 0.5f;

// Within the targets' range: either a target's number or the next ("near"), or neither ("far"). Each kind goes round
// all its numbers before it repeats one.
void NumberMisleads(const Pieces& misleads, const std::vector<int>& targetNumbers) {
  std::vector<int> nearNumbers;
  std::vector<int> farNumbers;
  const auto isTaken = [&](int number) { return std::ranges::binary_search(targetNumbers, number); };
  for (int number = targetNumbers.front(); number <= targetNumbers.back(); ++number) {
    (isTaken(number) || isTaken(number - 1) ? nearNumbers : farNumbers).push_back(number);
  }
  Shuffle(farNumbers);
  Shuffle(nearNumbers);
  for (TezGamePiece* mislead : misleads) {
    std::vector<int>& numbers = Random::Value() < misleadProbability ? nearNumbers : farNumbers;
    mislead->SetText(std::to_string(numbers.front()));
    std::ranges::rotate(numbers, numbers.begin() + 1);
  }
}

class TezGame012LogicController final : public TezMiniGame {
  Routine Init() override {
    questionPreWaitTime = 0;
    co_await NextFrame();
  }

  void InitPieces() override {
    const auto& level = BeginQuestion(kLevels);
    const int objects = Random::Range(level.minObjects, level.maxObjects);
    const Palette palette = kNumberedLadder.At(level.modelList);
    target = Target::Draw(palette, level.questionType);
    const int mostAdded = target.kind == Target::ShapeOnly ? 3 : 2;
    piecesToTap = std::min(DrawTargetCount(objects - level.uniqueMisleadObjects, mostAdded), kMostTargets);

    const auto scatter = TargetScatter::Draw(target, palette, level, piecesToTap, objects);
    sequence = board.Add(scatter.answers);
    const std::vector<int> numbers = DrawStaggered(piecesToTap, minDelta, maxDelta);
    for (int i = 0; i < piecesToTap; ++i) sequence[i]->SetText(std::to_string(numbers[i]));
    NumberMisleads(board.Add(scatter.misleads), numbers);
  }

  void PlacePieces() override { PlacePiecesRandomly(Shuffled(board)); }

  void UpdateInstructions() override {
    ConfigureUIText(Instruction("text1", {{"ARTICLE", target.Article()}, {"NAME", target.Name()}}), false);
  }

  void Process(TezGamePiece& tapped) override {
    const bool isNext = &tapped == sequence[StepsTaken()];
    if (isNext) Vanish(tapped);
    AnswerStep(isNext, kGrade, piecesToTap);
  }

  Target target;
  // The targets, lowest number first.
  Pieces sequence;
  int piecesToTap = 0;
};

const GameTemplate<TezGame012LogicController> kTemplate(TezGameType::Game012);

}  // namespace
}  // namespace tez::game012
