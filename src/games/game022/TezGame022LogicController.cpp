// Largest Product: each kind of piece bears a number. Press the kind whose number times its count is the largest.

#include "framework/TezMiniGame.h"
#include "framework/rules/Variety.h"
#include "games/game022/Levels.h"
#include "games/game022/Products.h"

namespace tez::game022 {
namespace {

using namespace looks;

// Gives each kind a number and a count whose product comes from a table, then offers some of the
// kinds as buttons. InitPieces works out the largest product before it fills the board, and the
// other kinds are there to distract. The order of buttonPieces is the link between the buttons and
// Process, which uses the button's value as an index into it.
constexpr SpeedGrade kGrade{
    .thresholds = {1.0, 1.5, 2.0, 2.25, 2.5, 2.75, 3.0, 3.25, 3.5}, .perLevel = 0.05, .cap = 25};
constexpr int kCols = 6;
constexpr int kRows = 8;

// The number is written on each piece, while the count shows only in how many pieces there are.
struct Kind {
  TezGamePieceModel look;
  int number;
  int count;

  int Product() const { return number * count; }
};

// Flipping leaves the product as it is: 3 and 8 become eight pieces marked 3, or three pieces
// marked 8.
Kind MakeKind(const TezGamePieceModel& look, Factors factors, bool isFlipped) {
  return isFlipped ? Kind{look, factors.larger, factors.smaller} : Kind{look, factors.smaller, factors.larger};
}

class TezGame022LogicController final : public TezMiniGame {
  void InitPieces() override {
    const auto& level = BeginQuestion(kLevels);
    const Palette palette{{Circle, Square, Clover, Triangle, Hexagon, Star, Heart},
                          {Red, Green, Blue, Yellow, Pink, Purple, Orange}};
    const Looks looks =
        VariedLooks(palette, {level.varietyInColors, level.varietyInShapes}, level.uniqueTypes + level.misleadObjects);
    // The upper end of iota is excluded, hence the + 1. Shuffling the whole range gives each kind
    // a position of its own.
    const auto positions = Shuffled(std::views::iota(level.startRange, level.endRange + 1));

    std::vector<Kind> offered;
    std::vector<Kind> misleads;
    for (int i = 0; i < level.uniqueTypes; ++i) {
      const int way = Random::Range(0, 2);
      const bool isFlipped = level.flipMultiplier && RandomBoolean();
      offered.push_back(MakeKind(looks[i], kProducts[positions[i]][way], isFlipped));
      // A kind without a button falls just short of one that has a button, so it is never the largest.
      if (i < level.misleadObjects) {
        // The step down grows with i: position 7 at i = 0 leads to 6, and position 4 at i = 1
        // leads to 2. The same way and flip are used as for the kind it is derived from.
        misleads.push_back(MakeKind(looks[level.uniqueTypes + i], kProducts[positions[i] - i - 1][way], isFlipped));
      }
    }

    answerPiece = std::ranges::max(offered, {}, &Kind::Product).look;
    buttonPieces = Shuffled(looks | std::views::take(level.uniqueTypes));
    // The offered kinds go first, as they must be complete.
    for (const Kind& kind : offered) AddWhileThereIsRoom(kind);
    for (const Kind& kind : misleads) AddWhileThereIsRoom(kind);
  }

  void AddWhileThereIsRoom(const Kind& kind) {
    // With 40 pieces on the board, a kind of 12 gets only the 8 cells that are left, and on a full
    // board it gets none.
    for (TezGamePiece* piece : board.Add(kind.look, std::min(kind.count, kCols * kRows - board.size()))) {
      piece->SetText(std::to_string(kind.number));
      piece->SetTappable(false);
      piece->SetScale(0.75f);
    }
  }

  void PlacePieces() override { PlaceAt(board, Shuffled(CreateGrid(kCols, kRows).Positions())); }

  void UpdateInstructions() override { ConfigureUIText(Instruction("text1"), false, buttonPieces); }

  void Process(TezGameUIButtonPressedType button) override {
    // A negative value would turn into a huge index, so the one comparison with size() covers both
    // ends.
    const auto index = static_cast<std::size_t>(button);
    Answer(index < buttonPieces.size() && buttonPieces[index] == answerPiece, kGrade);
  }

  Looks buttonPieces;
  TezGamePieceModel answerPiece;
};

const GameTemplate<TezGame022LogicController> kTemplate(TezGameType::Game022);

}  // namespace
}  // namespace tez::game022
