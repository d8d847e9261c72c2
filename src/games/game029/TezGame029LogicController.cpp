// No Similarities, Please: tap the one object that shares neither shape nor colour with any of the line-up.

#include "framework/TezMiniGame.h"
#include "framework/pieces/Scenery.h"
#include "games/game029/Levels.h"

namespace tez::game029 {
namespace {

using namespace looks;

constexpr SpeedGrade kGrade{.thresholds = {0.5, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 3.5}, .perLevel = 0.1, .cap = 25};
constexpr LookLadder kLadder = {{Circle, Square, Triangle, Star, Heart, Cross, Hourglass, Clover},
                                kCommonLadder.colors};

class TezGame029LogicController final : public TezMiniGame {
  Routine Init() override {
    // The middle cell of the row where PlacePieces puts the clues. Both use a 5 by 5 grid; change
    // one alone and the panel no longer lines up with them.
    const Vec2 lineUpCenter = CreateGrid(5, 5).PositionOf(2, 4);
    Scenery::FadeIn(Scenery::AddPanel(Object(), Bounds::Around(lineUpCenter, {GameBounds().Size().x, 1.6f})));
    co_await NextFrame();
  }

  void InitPieces() override {
    const auto& level = BeginQuestion(kLevels);
    const Looks pool = kLadder.At(level.modelList).AllLooks();
    const TezGamePieceModel answer = RandomOne(pool);
    // Drops every look with the answer's shape or colour, so no clue can share a trait with the
    // answer.
    const Looks candidates = Filtered(pool, [&](const auto& look) { return !look.SharesTraitWith(answer); });

    const bool byColor = level.puzzleComplexity != 1;
    const bool byShape = level.puzzleComplexity != 0;
    // Only a model for the filter: the theme itself need not be among the clues. At complexity 2 a
    // clue may match it in either trait, so two clues need not resemble each other.
    const TezGamePieceModel theme = RandomOne(candidates);
    const auto fitsTheme = [&](const auto& look) {
      return (byColor && look.colorType == theme.colorType) || (byShape && look.shapeType == theme.shapeType);
    };
    const Looks clues = DrawDistinct(Filtered(candidates, fitsTheme), level.numOfClueObjects);

    Looks misleads;
    if (!level.masterLevel) {
      // Every mislead has to share a trait with some clue, or it would be a second right answer.
      // Say the answer is a red circle and the clues are a blue star and, last, a blue square:
      // this line takes the blue looks and the squares among the candidates, and the loop below
      // adds a red star and a red square.
      misleads = Filtered(candidates, [&](const auto& look) { return look.SharesTraitWith(clues.back()); });
    }
    for (const TezGamePieceModel& clue : clues) {
      if (byColor) misleads.push_back(LetteredLook(clue.shapeType, answer.colorType));
      if (byShape) misleads.push_back(LetteredLook(answer.shapeType, clue.colorType));
    }

    cluePieces = board.Add(clues);
    SetTappable(cluePieces, false);
    gamePieces = board.Add(DrawDistinct(misleads, level.numOfMisleadObjects));
    // The answer is always last in gamePieces, which is why PlacePieces shuffles the cells.
    answerPiece = gamePieces.emplace_back(&board.Add(answer));
  }

  void PlacePieces() override {
    const TezGrid grid = CreateGrid(5, 5);
    PlaceAt(cluePieces, grid.Block({0, 4}, {4, 4}));
    PlaceAt(gamePieces, Shuffled(grid.Block({0, 0}, {4, 2})));
  }

  void UpdateInstructions() override { ConfigureUIText(Instruction("text1"), false); }

  void Process(TezGamePiece& tapped) override { Answer(&tapped == answerPiece, kGrade); }

  Pieces cluePieces;
  Pieces gamePieces;
  TezGamePiece* answerPiece = nullptr;
};

const GameTemplate<TezGame029LogicController> kTemplate(TezGameType::Game029);

}  // namespace
}  // namespace tez::game029
