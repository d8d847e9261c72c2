// The Wrong Way: triangles cross the board. Tap those that point off their course before one of them arrives.

#include "framework/TezMiniGame.h"
#include "framework/rules/Variety.h"
#include "games/game030/Levels.h"
#include "platform/scene/Tween.h"

namespace tez::game030 {
namespace {

constexpr SpeedGrade kGrade{.thresholds = kQuarterSeconds, .perLevel = 0.04, .cap = 25};

struct Course {
  // Of a triangle that points along it.
  float angle;
  // The ends of the starting line.
  GridCoordinate firstCell;
  GridCoordinate lastCell;
  // Turns a start into its finish: the play area is centred on the origin.
  Vec2 mirror;
};

// Down, up, right and left.
constexpr Course kCourses[] = {{180, {0, 7}, {5, 7}, {1, -1}},
                               {0, {0, 0}, {5, 0}, {1, -1}},
                               {270, {0, 0}, {0, 7}, {-1, 1}},
                               {90, {5, 0}, {5, 7}, {-1, 1}}};

class TezGame030LogicController final : public TezMiniGame {
  void InitPieces() override {
    level = BeginQuestion(kLevels);
    course = RandomOne(kCourses);
    const Looks looks = ShuffledTriangles();
    for (TezGamePiece* safe : board.Add(DrawLooks(looks, level.numberOfSafeObjects, level.modelList))) {
      safe->Object().rotation = course.angle;
    }
    misleadPieces = board.Add(DrawLooks(looks, level.numberOfMisleads, level.modelList));
    for (TezGamePiece* mislead : misleadPieces) mislead->Object().rotation = course.angle + 90 * Random::Range(1, 4);
  }

  void PlacePieces() override { PlaceAt(board, Shuffled(CreateGrid(6, 8).Block(course.firstCell, course.lastCell))); }

  void UpdateInstructions() override { ConfigureUIText(Instruction("text1"), false); }

  Routine StartPieces() override {
    ShowAll(board);
    for (TezGamePiece* piece : board) {
      const float seconds = Random::Range(level.minSpeed, level.maxSpeed);
      Play(MoveTo(piece->Object(), piece->Position() * course.mirror, seconds).Eased(Ease::Linear))
          .OnComplete([this, piece] { PieceBumped(*piece); });
    }
    co_await NextFrame();
  }

  void Process(TezGamePiece& tapped) override {
    const bool isMislead = Contains(misleadPieces, tapped);
    if (isMislead) Vanish(tapped);
    AnswerStep(isMislead, kGrade, level.numberOfMisleads);
  }

  void PieceBumped(TezGamePiece& bumpedPiece) {
    bumpedPiece.SetTappable(false);
    if (Contains(misleadPieces, bumpedPiece)) Fail();
  }

  void StopPieces() override { board.Freeze(); }

  DifficultyLevelData level{};
  Course course{};
  Pieces misleadPieces;
};

const GameTemplate<TezGame030LogicController> kTemplate(TezGameType::Game030);

}  // namespace
}  // namespace tez::game030
