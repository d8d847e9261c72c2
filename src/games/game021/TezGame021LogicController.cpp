// Simply Ten: clear the board of pairs that look the same and add up to ten.

#include "framework/TezMiniGame.h"
#include "framework/rules/Variety.h"
#include "games/game021/Levels.h"
#include "platform/scene/Tween.h"

namespace tez::game021 {
namespace {

using namespace looks;

// Deals pairs of numbered pieces plus strays that fit no pair, and judges the taps two at a time.
// The first tap of a pair is only remembered, and the second is checked against it for look and
// sum. A stray fails at once, whether it is tapped first or second. The number lives in the
// piece's text, which Process reads back.
constexpr SpeedGrade kGrade{.thresholds = kQuarterSeconds};
constexpr LookLadder kLadder{{Circle, Square, Triangle, Star, Heart, Clover, Hexagon, Diamond},
                             {Red, Green, Blue, Yellow, Orange, Aqua, Pink, Purple}};
constexpr int kSum = 10;

class TezGame021LogicController final : public TezMiniGame {
  Routine ShowQuestion() override {
    InitPieces();
    PlacePieces();
    UpdateInstructions();
    co_await NextFrame();
    co_await StartPieces();
  }

  void InitPieces() override {
    level = BeginQuestion(kLevels);
    // Otherwise the first tap of this question would be judged against a piece of the last one.
    lastTappedPiece = nullptr;
    const int kinds = level.uniquePairTypes;
    // At least two looks are left over for the strays: one kind gives 5 looks, four give 6 and six
    // give 8, which is as many shapes or colours as the ladder has.
    const int lookCount = std::max(5, kinds + 2);
    const Looks looks =
        VariedLooks(kLadder.At(lookCount * lookCount), {level.varietyInColors, level.varietyInShapes}, lookCount);

    std::array numberChoices = {1, 2, 3, 4, 5};
    for (int kind = 0; kind < kinds; ++kind) {
      // A fresh order for each kind. Within a kind the numbers differ, so a piece has just one
      // partner value. The order left by the last kind also serves the strays below.
      Shuffle(numberChoices);
      const int pairs = level.pairsOfAnswerObjects / kinds + (kind < level.pairsOfAnswerObjects % kinds ? 1 : 0);
      for (const int number : numberChoices | std::views::take(pairs)) {
        AddNumber(looks[kind], number);
        AddNumber(looks[kind], kSum - number);
      }
    }

    // Each is half of a different pair, so no two of them add up.
    misleadPieces.clear();
    for (int i = 0; i < level.misleadObjects; ++i) {
      const int number = RandomBoolean() ? kSum - numberChoices[i] : numberChoices[i];
      // Strays start at the first look that no pair uses. With 3 kinds and 5 looks, they get looks
      // 3, 4, 3, 3 and so on.
      misleadPieces.push_back(&AddNumber(looks[kinds + i < lookCount ? kinds + i : kinds], number));
    }
  }

  void PlacePieces() override { PlacePiecesRandomly(board); }

  void UpdateInstructions() override { ConfigureUIText(Instruction("text1"), false); }

  void Process(TezGamePiece& tapped) override {
    if (Contains(misleadPieces, tapped)) return Fail();
    if (!lastTappedPiece) return Select(tapped);

    // The memory is cleared before the check, so the next tap starts a new pair.
    TezGamePiece& first = *std::exchange(lastTappedPiece, nullptr);
    const bool isPair = first.Model() == tapped.Model() && std::stoi(first.Text()) + std::stoi(tapped.Text()) == kSum;
    if (isPair) {
      Vanish(first);
      Vanish(tapped);
    }
    AnswerStep(isPair, kGrade, level.pairsOfAnswerObjects);
  }

  void Select(TezGamePiece& piece) {
    lastTappedPiece = &piece;
    // Without this, a 5 tapped twice would count as its own partner.
    piece.SetTappable(false);
    // A white number would be lost on the faded shape.
    Play(FadeTo(*piece.spriteRenderer, 0.25f, 0.25f)).Join(ColorTo(*piece.textMesh, kSlate, 0.25f));
    // The first half moves on without an answer; only the second half reaches AnswerStep.
    NextStep();
  }

  TezGamePiece& AddNumber(const TezGamePieceModel& look, int number) {
    TezGamePiece& piece = board.Add(look);
    piece.SetText(std::to_string(number));
    return piece;
  }

  DifficultyLevelData level{};
  Pieces misleadPieces;
  // The first half of a pair, while it waits for the second.
  TezGamePiece* lastTappedPiece = nullptr;
};

const GameTemplate<TezGame021LogicController> kTemplate(TezGameType::Game021);

}  // namespace
}  // namespace tez::game021
