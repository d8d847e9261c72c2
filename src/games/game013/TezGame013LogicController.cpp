// How Many Moved?: some people in a crowd hop, a few of them twice. Say how many different people did.

#include "framework/TezMiniGame.h"
#include "games/game013/Levels.h"
#include "platform/scene/Tween.h"

namespace tez::game013 {
namespace {

// Makes part of a crowd hop and then offers several counts, one of them right. InitPieces draws
// how many will hop, StartPieces gives that many pieces a Hopper and waits, and AskForCount builds
// the options around the same actualMovers. Process only compares the pressed button with the slot
// chosen there.
constexpr SpeedGrade kGrade{.thresholds = kQuarterSeconds, .perLevel = 0.01, .cap = 25};
constexpr float kHopHeight = 1;
// Anyone who stood higher would hop behind the instruction.
constexpr float kHighestSpot = 2.75f;

bool LacksHeadroom(Vec2 position, const TezGamePiece&, const TezGamePiece*) { return position.y > kHighestSpot; }

// Makes its object hop on the spot.
class Hopper final : public Component {
 public:
  void Hop(float delay, float seconds, int times) {
    const Tween timeline = Sequence(*this).AppendInterval(delay);
    // The ground height is captured when Hop is called, so the piece must already stand in its
    // place.
    const auto lift = [this, ground = Object().position.y] {
      // The fraction of hops drives a parabola: 1.5 gives phase 0.5 and the full height of 1,
      // while a whole number gives 0 and puts the piece back on the ground.
      const float phase = hops - std::floor(hops);
      Object().position.y = ground + 4 * kHopHeight * phase * (1 - phase);
    };
    for (int hop = 1; hop <= times; ++hop) {
      timeline.Append(Animate(*this, hops, hop, seconds).Eased(Ease::OutCubic).OnUpdate(lift));
    }
  }

 private:
  float hops = 0;
};

class TezGame013LogicController final : public TezMiniGame {
  Routine ShowQuestion() override {
    co_await ShowAfterPreWait();
    AskForCount();
  }

  void InitPieces() override {
    level = BeginQuestion(kLevels);
    board.Add(DrawLooks(PeopleLooks(), level.numOfMovers));
    SetTappable(board, false);
    const int spread = std::clamp(level.numOfMovers / 5, 1, 4);
    // Here numOfMovers is the size of the whole crowd. With 20 people the spread is 4, so 6 to 14
    // of them hop.
    actualMovers = level.numOfMovers / 2 + Random::Range(-spread, spread + 1);
  }

  void PlacePieces() override { PlaceCrowdRandomly(board, LacksHeadroom); }

  void UpdateInstructions() override { ConfigureUIText(Instruction("text1"), true); }

  Routine StartPieces() override {
    ShowAll(board);
    bool isLate = false;
    for (int i = 0; i < actualMovers; ++i) {
      const float wait = Random::Range(level.minDelay, level.maxDelay);
      const float seconds = Random::Range(level.minAnimTime, level.maxAnimTime);
      const bool hesitates = RandomBoolean();
      // Only those who do not hesitate can hop twice, so doubleTakeChance applies to about half of
      // the hoppers.
      const bool hopsTwice = !hesitates && Random::Range(0, 100) <= level.doubleTakeChance;
      board[i].SetLayer(TezGameLayer::Dynamic);
      board[i].Object().Add<Hopper>().Hop(wait * (hopsTwice ? 4 : hesitates ? 3 : 1), seconds, hopsTwice ? 2 : 1);
      isLate |= hesitates || hopsTwice;
    }
    // One delay and one hop suffice if everybody is prompt. A single latecomer triples the wait.
    co_await Seconds((level.maxDelay + level.maxAnimTime) * (isLate ? 3 : 1));
  }

  void AskForCount() {
    // At least two hop, and at least three do not: only the lowest option can fall outside the crowd.
    const std::vector<int> offsets = {actualMovers > 2 ? -2 : 3, -1, 1, 2};
    std::vector<int> options = Shuffled(offsets);
    options.resize(level.numOfButtons);
    buttonAnswer = Random::Range(0, level.numOfButtons);
    // Replaces one wrong offset with the right one. With 6 hoppers and slot 1, offsets 1, -2, 2
    // become 1, 0, 2, and the captions read 7, 6, 8.
    options[buttonAnswer] = 0;

    std::vector<std::string> captions;
    for (const int offset : options) captions.push_back(std::to_string(actualMovers + offset));
    ConfigureUIText(Instruction("text2"), false, captions);
  }

  void Process(TezGameUIButtonPressedType button) override { Answer(static_cast<int>(button) == buttonAnswer, kGrade); }

  DifficultyLevelData level{};
  int actualMovers = 0;
  int buttonAnswer = 0;
};

const GameTemplate<TezGame013LogicController> kTemplate(TezGameType::Game013);

}  // namespace
}  // namespace tez::game013
