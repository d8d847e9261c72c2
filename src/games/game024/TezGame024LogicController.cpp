// Mirror, rorriM: the stacks on the right hold extra pieces. Tap them away until the right mirrors the left.

#include "framework/TezMiniGame.h"
#include "framework/pieces/Scenery.h"
#include "framework/rules/Variety.h"
#include "games/game024/Levels.h"

namespace tez::game024 {
namespace {

constexpr SpeedGrade kGrade{.thresholds = kQuarterSeconds, .perLevel = 0.01, .cap = 25};
constexpr int kCols = 6;
constexpr int kRows = 8;
constexpr int kFewestLooks = 8;
// Leaves a gap between the pieces of a stack.
constexpr float kPieceScale = 0.86f;

// A stack on the left and its counterpart on the right, each from the bottom up.
struct ColumnPair {
  bool IsMirrored() const { return std::ranges::equal(left, right, {}, &TezGamePiece::Model, &TezGamePiece::Model); }

  // Whether the left's looks appear on the right in their order.
  bool CanBeMirrored() const {
    std::size_t found = 0;
    for (const TezGamePiece* piece : right) {
      if (found < left.size() && piece->Model() == left[found]->Model()) ++found;
    }
    return found == left.size();
  }

  Pieces left;
  Pieces right;
};

class TezGame024LogicController final : public TezMiniGame {
  Routine Init() override {
    Scenery::AddCenterLine(Object(), GameBounds()).color = kSlate;
    co_await NextFrame();
  }

  void InitPieces() override {
    level = BeginQuestion(kLevels);
    Looks columnLooks = VariedLooks(FullPalette(), {level.varietyInColors, level.varietyInShapes},
                                    std::max(level.uniqueTypes, kFewestLooks));
    Looks extraLooks(columnLooks.begin() + (level.useUniqueMisleads ? level.uniqueTypes : 0), columnLooks.end());
    columnLooks.resize(level.uniqueTypes);

    pairs = {};
    extrasLeft = level.misleadFiller;
    for (const int index : Shuffled(std::array{0, 1, 2})) {
      Shuffle(columnLooks);
      Shuffle(extraLooks);
      Stack(pairs[index], columnLooks, extraLooks);
    }

    // There must be something to clear.
    if (extrasLeft < level.misleadFiller) return;
    if (level.misleadFiller < 2) {
      AddRight(pairs[1], columnLooks[0]);
    } else {
      AddRight(pairs[2], columnLooks[0]);
      AddRight(pairs[0], extraLooks[0]);
    }
  }

  void Stack(ColumnPair& pair, const Looks& columnLooks, const Looks& extraLooks) {
    const int height = Random::Range(level.minHeight, level.maxHeight + 1);
    const auto perhapsAddExtra = [&](int row) {
      if (Random::Range(0, extrasLeft + 1) == 0 || height + std::ssize(pair.right) >= kRows) return;
      AddRight(pair, extraLooks.at(row));
      --extrasLeft;
    };
    for (int row = 0; row < height; ++row) {
      AddLeft(pair, columnLooks.at(row));
      perhapsAddExtra(row);
      AddRight(pair, columnLooks[row]);
      perhapsAddExtra(row);
    }
  }

  void AddLeft(ColumnPair& pair, const TezGamePieceModel& look) {
    pair.left.emplace_back(&board.AddUntappable(look))->ShrinkTo(kPieceScale);
  }

  // Only the shape is turned over: its letter must stay legible.
  void AddRight(ColumnPair& pair, const TezGamePieceModel& look) {
    TezGamePiece& piece = *pair.right.emplace_back(&board.Add(look));
    piece.ShrinkTo(kPieceScale);
    piece.spriteRenderer->scale.x *= -1;
  }

  void PlacePieces() override {
    const TezGrid grid = CreateGrid(kCols, kRows);
    const auto stand = [&](const Pieces& stack, int col) {
      for (int row = 0; row < std::ssize(stack); ++row) stack[row]->SetPosition(grid.PositionOf(col, row));
    };
    for (int col = 0; col < std::ssize(pairs); ++col) {
      stand(pairs[col].left, col);
      stand(pairs[col].right, kCols - 1 - col);
    }
  }

  void UpdateInstructions() override { ConfigureUIText(Instruction("text1"), false); }

  void Process(TezGamePiece& tapped) override {
    Vanish(tapped);
    for (ColumnPair& pair : pairs) std::erase(pair.right, &tapped);
    PlacePieces();
    if (!std::ranges::all_of(pairs, &ColumnPair::CanBeMirrored)) return Fail();

    ScoreStep(Grade(kGrade, StepQuestionTimeSpent()), level.misleadFiller);
    std::ranges::all_of(pairs, &ColumnPair::IsMirrored) ? CompleteSteps(level.misleadFiller) : NextStep();
  }

  DifficultyLevelData level{};
  // From the outside in.
  std::array<ColumnPair, kCols / 2> pairs;
  // Of the level's budget, while the stacks are built.
  int extrasLeft = 0;
};

const GameTemplate<TezGame024LogicController> kTemplate(TezGameType::Game024);

}  // namespace
}  // namespace tez::game024
