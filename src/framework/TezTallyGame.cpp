/*
 * Runs the steps of a counting question: further groups until the needed count has been shown,
 * then a choice of four totals. StepQuestion sets finishedTheShow, which Process reads to tell
 * whether a button can be right yet.
 */
#include "framework/TezTallyGame.h"

namespace tez {
namespace {

constexpr SpeedGrade kGrade{.thresholds = kQuarterSeconds, .perLevel = 0.08, .cap = 25};
constexpr int kButtons = 4;

}  // namespace

void TezTallyGame::PlaceInRows(const Pieces& pieces, bool isRaised) const {
  PlaceAt(pieces, CreateGrid(5, 8).Block({0, isRaised ? 1 : 0}, {4, 7}));
}

Routine TezTallyGame::StepQuestion() {
  // Must come before InitPieces, while countGenerated still belongs to the group just shown.
  finishedTheShow = IsLastGroup();
  ResetPieces();
  if (finishedTheShow) {
    co_await FinishTheShow();
  } else {
    InitPieces();
    PlacePieces();
    co_await StartPieces();
  }
}

// The wrong totals are three of four that spread outwards from the true one, up or down at random.
void TezTallyGame::AskForTotal(int lowestCaption) {
  std::vector<std::string> captions;
  // Both ends move away from the total, so no caption repeats: 7 may give 8, 6, 5, 9. Once below
  // reaches lowestCaption, the rest go up.
  for (int above = totalValue, below = totalValue; captions.size() < kButtons;) {
    captions.push_back(std::to_string(below > lowestCaption && RandomBoolean() ? --below : ++above));
  }
  Shuffle(captions);
  theAnswer = Random::Range(0, kButtons);
  // Overwrites one of the four wrong totals, which leaves three.
  captions[theAnswer] = std::to_string(totalValue);
  ConfigureUIText(Instruction("text2"), false, captions);
}

void TezTallyGame::Process(TezGameUIButtonPressedType button) {
  // A button pressed while groups are still coming counts as a wrong answer.
  Answer(finishedTheShow && static_cast<int>(button) == theAnswer, Grade(kGrade, StepQuestionTimeSpent()));
}

}  // namespace tez
