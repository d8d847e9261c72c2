// Fill the Shapes: shapes swell inside their outlines. Tap each just as it fills its outline, before it pops.

#include "framework/TezMiniGame.h"
#include "framework/pieces/TapEffects.h"
#include "games/game014/Levels.h"
#include "platform/scene/Tween.h"

namespace tez::game014 {
namespace {

// The outline's scale; a shape starts at 1.
constexpr float fillGoal = 2;
constexpr float kPopScale = fillGoal * 1.11f;
constexpr double kTolerance = 0.1;
// Graded by the relative error of the size; only an exact fit lies below the first threshold.
constexpr SpeedGrade kGrade{
    .thresholds = {std::numeric_limits<double>::min(), 0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0.07, 0.08}};

// Six cells of the 2 x 6 grid that leave room for full-grown shapes.
constexpr std::array<int, 6> kPatterns[] = {
    {1, 2, 5, 6, 9, 10}, {0, 3, 4, 7, 8, 11}, {0, 1, 4, 5, 8, 9}, {2, 3, 6, 7, 10, 11}};

class TezGame014LogicController final : public TezMiniGame {
  Routine ShowQuestion() override { return ShowAfterPreWait(); }

  void InitPieces() override {
    level = BeginQuestion(kLevels);
    const Looks looks = DrawLooks(BasicPalette().AllLooks({}), level.numOfBalloons);
    balloons = board.Add(looks);
    for (TezGamePiece* balloon : balloons) balloon->SetLayer(TezGameLayer::Dynamic);

    outlines = board.Add(looks);
    for (TezGamePiece* outline : outlines) {
      outline->SetTappable(false);
      outline->SetLayer(TezGameLayer::Background);
      outline->SetScale(fillGoal);
      outline->spriteRenderer->tint = kBlack.WithAlpha(0.075f);
    }
  }

  void PlacePieces() override {
    const auto positions = Shuffled(CreateGrid(2, 6).Positions(RandomOne(kPatterns)));
    PlaceAt(balloons, positions);
    PlaceAt(outlines, positions);
  }

  void UpdateInstructions() override { ConfigureUIText(Instruction("text1"), false); }

  Routine StartPieces() override {
    ShowAll(board);
    float delay = Random::Range(level.minDelay, level.maxDelay);
    for (TezGamePiece* balloon : balloons) {
      const float duration = Random::Range(level.minAnimTime, level.maxAnimTime);
      Play(ScaleTo(balloon->Object(), kPopScale, duration).Eased(Ease::Linear))
          .SetDelay(delay)
          .OnComplete([this, balloon] { PiecePopped(*balloon); });
      delay += Random::Range(level.minDelay, level.maxDelay) / 2;
    }
    co_await NextFrame();
  }

  void Process(TezGamePiece& tapped) override {
    KillTweens(tapped.Object());
    tapped.SetTappable(false);
    const float error = std::abs((tapped.Scale() - fillGoal) / fillGoal);
    AnswerStep(error <= kTolerance, Grade(kGrade, error), level.numOfBalloons);
  }

  void PiecePopped(const TezGamePiece& poppedPiece) {
    CustomDebug::Log("POP!!!!!");
    ShowTapEffect(poppedPiece, TezGameJuicePop);
    Fail();
  }

  void StopPieces() override { board.Freeze(); }

  DifficultyLevelData level{};
  Pieces balloons;
  Pieces outlines;
};

const GameTemplate<TezGame014LogicController> kTemplate(TezGameType::Game014);

}  // namespace
}  // namespace tez::game014
