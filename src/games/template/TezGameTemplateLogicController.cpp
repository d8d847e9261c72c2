// The smallest complete game: every shape on a grid, and four buttons of which the first is always right.

#include "framework/GameTemplate.h"
#include "framework/pieces/LookNames.h"

namespace tez {
namespace {

using namespace looks;

// The values are filled in by position, so they depend on the field order of TezGamePieceModel.
// Each of the 13 entries has a shape of its own, and 7 of them are green.
constexpr TezGamePieceModel kLooks[] = {{Bow, Red, true},
                                        {Circle, Green, true},
                                        {Clover, Blue, true},
                                        {Cross, Red, true},
                                        {Diamond, Green, true},
                                        {Heart, Blue, true},
                                        {Hexagon, Red, true},
                                        {Hourglass, Green, true},
                                        {Moon, Blue, true},
                                        {Square, Green, true},
                                        {Star, Green, true},
                                        {Triangle, Green, true},
                                        {TriangleFlipped, Green, true}};

// Derives from TezLogicController directly and takes button presses instead of tapped pieces, so
// it keeps score and difficulty itself.
class TezGameTemplateLogicController final : public TezLogicController {
  void InitPieces() override {
    // The pieces are only there to look at, because the answer comes from the buttons.
    for (const TezGamePieceModel& look : kLooks) board.AddUntappable(look);
  }

  // The positions are not shuffled and the looks are added in a fixed order, so each question has
  // the same layout. The 36 cells leave room for more looks.
  void PlacePieces() override { PlaceAt(board, CreateGrid(6, 6).Positions()); }

  void UpdateInstructions() override {
    const std::vector<std::string> captions = {"Button1", "Button2", "Button3", "Button4"};
    ConfigureUIText("Tap any Green shape", false, captions, TezGamePieceModel{.colorType = Green});
  }

  void Process(TezGameUIButtonPressedType button) override {
    const bool isCorrect = button == TezGameUIButtonPressedType::One;
    if (isCorrect) {
      SetScore(Score() + 1);
      SetDifficulty(Difficulty() + 1);
    }
    // Runs for right and wrong answers alike, after score and difficulty are updated. A wrong
    // answer changes neither of them here.
    NextQuestion(isCorrect);
  }
};

// Nothing else here names this object. Its construction is what pairs the controller with its game
// type.
const GameTemplate<TezGameTemplateLogicController> kTemplate(TezGameType::Template);

}  // namespace
}  // namespace tez
