// Skipping Multiples: the pieces of the named look carry N, 2N, 3N and so on. Tap N, 3N, 5N, in that order.

#include "framework/TezMiniGame.h"
#include "framework/rules/Target.h"
#include "games/game044/Levels.h"

namespace tez::game044 {
namespace {

using namespace looks;

constexpr SpeedGrade kGrade{.thresholds = kQuarterSeconds};
constexpr LookLadder kLadder = {{Circle, Square, Diamond, Heart, Clover, Hexagon},
                                {Red, Green, Blue, Orange, Pink, Purple}};

class TezGame044LogicController final : public TezMiniGame {
  // The text is built from the target and baseNumber, so it has to follow InitPieces. It is up a
  // frame before the pieces start to appear.
  Routine ShowQuestion() override {
    InitPieces();
    PlacePieces();
    UpdateInstructions();
    co_await NextFrame();
    co_await StartPieces();
  }

  void InitPieces() override {
    const auto& level = BeginQuestion(kLevels);
    const Palette palette = kLadder.At(level.modelList);
    target = Target::Draw(palette, level.questionType);
    baseNumber = Random::Range(2, 10);

    const Looks answers = target.AnswerLooks(palette.AllLooks());
    answerPieces.clear();
    // Each round adds an odd multiple to tap and the even one after it to skip. With a base of 4
    // and two rounds the named look carries 4, 8, 12 and 16, and the taps are 4, then 12.
    for (int i = 0; i < level.uniqueAnswerObjects; ++i) {
      answerPieces.push_back(&AddMultiple(answers, 2 * i + 1));
      AddMultiple(answers, 2 * i + 2);
    }

    const Looks others = target.MisleadLooks(palette.AllLooks(), 0);
    // Narrows the other looks to those most like the target; if none qualify, the loop below falls
    // back on all the others.
    const Looks similar = target.MisleadLooks(others, level.similarityChallenge);
    // The even multiples already on the board count towards this total. With 3 answers and 5
    // misleads it is 8, six pieces are there, and two of other looks are added.
    const int pieceCount = level.uniqueAnswerObjects + level.uniqueMisleadObjects;
    while (board.size() < pieceCount) {
      // Other looks get odd factors only, the kind that would be right on the named look. For a
      // total of 8 these are 1, 3, 5 or 7, and they may repeat.
      AddMultiple(similar.empty() ? others : similar, 2 * Random::Range(0, (pieceCount + 1) / 2) + 1);
    }
  }

  void PlacePieces() override { PlaceAt(board, Shuffled(CreateGrid(6, 8).Positions())); }

  void UpdateInstructions() override {
    const std::string number = std::to_string(baseNumber);
    ConfigureUIText(Instruction("text1", {{"NUMBER", number}, {"ARTICLE", target.Article()}, {"NAME", target.Name()}}),
                    false);
  }

  void Process(TezGamePiece& tapped) override {
    // Tapped pieces stay listed in answerPieces, so the count of steps taken is the index of the
    // next one due.
    const bool isNext = &tapped == answerPieces[StepsTaken()];
    if (isNext) Vanish(tapped);
    AnswerStep(isNext, kGrade, static_cast<int>(answerPieces.size()));
  }

  // InitPieces keeps the address of the returned piece while it goes on adding others, so pieces
  // must not move as the board grows.
  TezGamePiece& AddMultiple(const Looks& choices, int factor) {
    TezGamePiece& piece = board.Add(RandomOne(choices));
    piece.SetText(std::to_string(factor * baseNumber));
    // Two digits of the usual size would run over the edges of a diamond.
    piece.textMesh->fontSize = 0.39f;
    return piece;
  }

  Target target;
  int baseNumber = 0;
  // In ascending order.
  Pieces answerPieces;
};

const GameTemplate<TezGame044LogicController> kTemplate(TezGameType::Game044);

}  // namespace
}  // namespace tez::game044
