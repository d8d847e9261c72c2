// Which Side Has More?: objects lie left and right of a line. Say which side has more of the named kind.

#include "framework/TezMiniGame.h"
#include "framework/pieces/Scenery.h"
#include "framework/rules/TargetScatter.h"
#include "games/game010/Levels.h"

namespace tez::game010 {
namespace {

// Scatters targets and misleads on both sides of a centre line and grades a three-way answer given
// by button. InitPieces keeps the targets in finalAnswers, PlacePieces holds the crowd clear of
// the line, and Process works out the right button from where the targets lie.
constexpr SpeedGrade kGrade{
    .thresholds = {1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 2.75, 3.0}, .perLevel = 0.01, .cap = 25};

// Marks a spot as unusable: x = -0.5 is refused, x = -0.6 allowed. Process counts by the sign of
// x, so a piece must lie clearly on one side.
bool IsOnTheLine(Vec2 position, const TezGamePiece&, const TezGamePiece*) { return std::abs(position.x) < 0.6f; }

class TezGame010LogicController final : public TezMiniGame {
  Routine Init() override {
    Scenery::AddCenterLine(Object(), GameBounds());
    questionPreWaitTime = 0;
    co_await NextFrame();
  }

  void InitPieces() override {
    const auto& level = BeginQuestion(kLevels);
    const int objects = Random::Range(level.minObjects, level.maxObjects);
    const Palette palette = kCommonLadder.At(level.modelList);
    target = Target::Draw(palette, level.questionType);
    const int targets = DrawTargetCount(objects - level.uniqueMisleadObjects, 3);

    const auto scatter = TargetScatter::Draw(target, palette, level, targets, objects);
    board.Add(scatter.misleads);
    finalAnswers = board.Add(scatter.answers);
    SetTappable(board, false);
    for (TezGamePiece* piece : board) piece->spriteRenderer->scale = {0.2f, 0.2f};
  }

  void PlacePieces() override { PlaceCrowdRandomly(board, IsOnTheLine); }

  void UpdateInstructions() override {
    // The order matters: Process expects the equals sign on button Two.
    const std::vector<std::string> captions = {InstructionOf(TezGameType::Game028, "button3"), "=",
                                               InstructionOf(TezGameType::Game028, "button4")};
    ConfigureUIText(Instruction("text1", {{"NAME", target.Name()}}), false, captions);
  }

  void Process(TezGameUIButtonPressedType button) override {
    using enum TezGameUIButtonPressedType;
    // Misleads are left out. Of 7 targets with 4 on the left, 3 remain for the right, so One is
    // correct; 3 against 3 makes it Two.
    const auto left = std::ranges::count_if(finalAnswers, [](const TezGamePiece* p) { return p->Position().x < 0; });
    const auto right = std::ssize(finalAnswers) - left;
    Answer(button == (left > right ? One : left == right ? Two : Three), kGrade);
  }

  Target target;
  Pieces finalAnswers;
};

const GameTemplate<TezGame010LogicController> kTemplate(TezGameType::Game010);

}  // namespace
}  // namespace tez::game010
