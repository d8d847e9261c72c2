// What's Missing?: memorise what is in the box. Then tap, among the pieces below it, those that were inside.

#include "framework/TezMemoryBoxGame.h"
#include "games/game023/Levels.h"

namespace tez::game023 {
namespace {

using namespace looks;

constexpr SpeedGrade kGrade{.thresholds = kQuarterSeconds, .perLevel = 0.02, .cap = 25};
constexpr LookLadder kLadder{{Circle, Square, Triangle, Star, Heart, Cross, Bow, Hourglass}, kCommonLadder.colors};
constexpr int kCols = 5;

class TezGame023LogicController final : public TezMemoryBoxGame {
  Routine Init() override {
    grid = CreateGrid(kCols, 7);
    AddBox(grid.Block({1, 2}, {3, 6}));
    co_await NextFrame();
  }

  void InitPieces() override {
    level = BeginQuestion(kLevels);
    const int boxCount = level.notMemorableObjects + level.memorableObjects;
    board.Add(DrawDistinct(kLadder.At(level.modelList).AllLooks(), boxCount + level.misleadObjects));
    // The two lists overlap in the pieces that go missing.
    boxPieces.assign(board.begin(), board.begin() + boxCount);
    shelfPieces.assign(board.begin() + level.notMemorableObjects, board.end());
    SetTappable(board, false);
  }

  Routine StartPieces() override {
    co_await LetMemorize(level.memorizeTime);
    co_await Seconds(level.memorizeTime * 0.125f);

    std::vector<Vec2> shelf = grid.Block({0, 0}, {kCols - 1, 1});
    if (std::ssize(shelfPieces) > kCols) Shuffle(shelf);
    PlaceAt(Shuffled(shelfPieces), shelf);
    SetTappable(shelfPieces, true);
    ShowAll(board);
    co_await NextFrame();
  }

  void Process(TezGamePiece& tapped) override {
    const bool wasInBox = Contains(boxPieces, tapped);
    if (wasInBox) Vanish(tapped);
    AnswerStep(wasInBox, kGrade, level.memorableObjects);
  }

  DifficultyLevelData level{};
  TezGrid grid;
  // Those that are offered below the box.
  Pieces shelfPieces;
};

const GameTemplate<TezGame023LogicController> kTemplate(TezGameType::Game023);

}  // namespace
}  // namespace tez::game023
