// Bandwagon Effect: triangles point in up to four directions. Choose the direction of the majority.

#include "framework/TezMiniGame.h"
#include "framework/rules/Variety.h"
#include "games/game028/Levels.h"

namespace tez::game028 {
namespace {

constexpr SpeedGrade kGrade{.thresholds = {0.3, 0.7, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0}, .perLevel = 0.1, .cap = 25};

struct Direction {
  float angle;
  const char* caption;
};

// In the order of the buttons: left, up, down, right.
constexpr Direction kDirections[] = {{90, "button3"}, {0, "button1"}, {180, "button2"}, {270, "button4"}};

class TezGame028LogicController final : public TezMiniGame {
  void InitPieces() override {
    const auto& level = BeginQuestion(kLevels);
    const Looks looks = ShuffledTriangles();
    const int counts[] = {level.direction1Objects, level.direction2Objects, level.direction3Objects,
                          level.direction4Objects};
    // Deals the four directions to the counts at random: counts[i] triangles turn to
    // kDirections[buttons[i]]. If buttons comes out as 2, 0, 3, 1, the first count points down and
    // the second up, and a level with two possibleDirections stops there. Both arrays hold four
    // entries, so possibleDirections may not exceed 4.
    const auto buttons = Shuffled(std::views::iota(0, 4));
    for (int i = 0; i < level.possibleDirections; ++i) {
      for (const TezGamePieceModel& look : DrawLooks(looks, counts[i], level.modelList)) {
        board.AddUntappable(look).Object().rotation = kDirections[buttons[i]].angle;
      }
    }
    // No counts are compared here: the direction dealt first is the answer, so direction1Objects
    // has to be the largest count of its level.
    buttonAnswer = buttons.front();
  }

  void PlacePieces() override { PlaceCrowdRandomly(board); }

  void UpdateInstructions() override {
    std::vector<std::string> captions;
    // Captions go out in the order of kDirections, so a button's number is the same index that
    // buttonAnswer holds.
    for (const Direction& direction : kDirections) captions.push_back(Instruction(direction.caption));
    ConfigureUIText(Instruction("text1"), false, captions);
  }

  void Process(TezGameUIButtonPressedType button) override { Answer(static_cast<int>(button) == buttonAnswer, kGrade); }

  int buttonAnswer = 0;
};

const GameTemplate<TezGame028LogicController> kTemplate(TezGameType::Game028);

}  // namespace
}  // namespace tez::game028
