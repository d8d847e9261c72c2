// Who's the Fastest?: runners set off one by one, each at a speed of its own. Tap the fastest.

#include "framework/TezMiniGame.h"
#include "framework/rules/Staggered.h"
#include "games/game004/Levels.h"

namespace tez::game004 {
namespace {

constexpr SpeedGrade kGrade{.thresholds = kQuarterSeconds, .perLevel = 0.01, .cap = 25};

class TezGame004LogicController final : public TezMiniGame {
  Routine ShowQuestion() override {
    co_await ShowAfterPreWait();
    ConfigureUIText(Instruction("text2"), false);
  }

  void InitPieces() override {
    const auto& level = BeginQuestion(kLevels);
    // Speeds and delays are shuffled separately, so the order of setting off does not give away
    // who is fastest.
    possibleSpeeds = Shuffled(DrawStaggered(level.totalPieces, level.minSpeed, level.maxSpeed));
    possibleDelays = Shuffled(DrawStaggered(level.totalPieces, level.minDelay, level.maxDelay));
    const Pieces runners = board.Add(DrawLooks(PeopleLooks(), level.totalPieces));
    // Runner i gets speed i, so the position of the highest speed is also that of the fastest
    // runner.
    fastestPiece = runners[std::ranges::max_element(possibleSpeeds) - possibleSpeeds.begin()];
  }

  // One column with a row for each runner gives everyone a lane.
  void PlacePieces() override { PlaceAt(board, CreateGrid(1, board.size()).Positions()); }

  void UpdateInstructions() override { ConfigureUIText(Instruction("text1"), true); }

  Routine StartPieces() override {
    ShowAll(board);
    for (int i = 0; i < board.size(); ++i) {
      // The board holds just the runners, in the order they were added, so its indices match the
      // speeds. All run to the right, and the frozen Y keeps them in their lanes.
      board[i].StartMovement(possibleDelays[i], possibleSpeeds[i], {1, 0}, Freeze::PositionY);
    }
    // Waits out the longest delay, so that the last runner has set off before the question is put.
    co_await Seconds(std::ranges::max(possibleDelays));
  }

  void Process(TezGamePiece& tapped) override { Answer(&tapped == fastestPiece, kGrade); }

  void StopPieces() override { board.Freeze(); }

  std::vector<float> possibleSpeeds;
  std::vector<float> possibleDelays;
  TezGamePiece* fastestPiece = nullptr;
};

const GameTemplate<TezGame004LogicController> kTemplate(TezGameType::Game004);

}  // namespace
}  // namespace tez::game004
