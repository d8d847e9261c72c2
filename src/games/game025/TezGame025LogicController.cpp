// Lost & Found: memorise what is in the box. Then pieces pop up one by one: tap those from the box, let others pass.

#include "framework/TezMemoryBoxGame.h"
#include "framework/rules/Variety.h"
#include "games/game025/Levels.h"

namespace tez::game025 {
namespace {

constexpr SpeedGrade kGrade{.thresholds = kQuarterSeconds, .perLevel = 0.04, .cap = 25};
// The lost items take the first looks, and the new items take turns with the rest.
constexpr int kLookCount = 8;

class TezGame025LogicController final : public TezMemoryBoxGame {
  Routine Init() override {
    AddBox(CreateGrid(5, 7).Block({1, 2}, {3, 5}));
    co_await NextFrame();
  }

  void InitPieces() override {
    level = BeginQuestion(kLevels);
    misleadItemsShown = 0;
    looks = LooselyVariedLooks(FullPalette(), {level.varietyInColors, level.varietyInShapes}, kLookCount);
    boxPieces = board.Add(Looks(looks.begin(), looks.begin() + level.numOfMemorableObjects));
    SetTappable(boxPieces, false);
    popUpPositions = Shuffled(CreateGrid(6, 8).Positions());
  }

  Routine StartPieces() override {
    co_await LetMemorize(level.memorizeTime);
    FadeBoxTo(0);
    co_await Seconds(2 * level.presenceDuration);
    co_await StepQuestion();
  }

  Routine StepQuestion() override {
    const int lostCount = level.numOfMemorableObjects;
    const int newToCome = level.numOfMisleadObjects - misleadItemsShown;
    const int itemsToShow = newToCome + lostCount - StepsTaken();
    isLostItem = newToCome == 0 || Random::Range(0, itemsToShow + 1) > newToCome;

    const int look = isLostItem ? StepsTaken() : lostCount + misleadItemsShown++ % (kLookCount - lostCount);
    popUp = &board.Add(looks[look]);
    popUp->SetPosition(popUpPositions.at(QuestionStep()));
    popUp->Show(gamePieceFadeTime);
    co_await NextFrame();
  }

  Routine WaitForInput() override {
    const float seconds = level.presenceDuration * (isLostItem ? 1.5f : Random::Range(1.f, 2.f));
    return WaitForInputThreshold(seconds, [this] {
      board.Remove(*popUp);
      if (!isLostItem) return NextStep();
      multiplierSum = 0;
      Miss();
    });
  }

  void Process(TezGamePiece& tapped) override {
    if (isLostItem) Vanish(tapped);
    AnswerStep(isLostItem, kGrade, level.numOfMemorableObjects);
  }

  DifficultyLevelData level{};
  std::vector<Vec2> popUpPositions;
  Looks looks;
  int misleadItemsShown = 0;
  // Each is made as it comes, so that none takes a tap unseen.
  TezGamePiece* popUp = nullptr;
  bool isLostItem = false;
};

const GameTemplate<TezGame025LogicController> kTemplate(TezGameType::Game025);

}  // namespace
}  // namespace tez::game025
