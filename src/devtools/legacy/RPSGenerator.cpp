/*
 * Asks which hand gets the most, or just one, of the wins, draws or losses against a grid of
 * hands. PuzzleGenerator shuffles which hand plays which part, deals the copies for the level and
 * picks a question, and findTheAnswer reads the answer from randomChoices without counting the
 * grid. A press is matched to a button by name in HandlePress, and CheckAnswer scores it and deals
 * again.
 */
#include "devtools/legacy/RPSGenerator.h"

#include <algorithm>

#include "core/CustomDebug.h"
#include "core/ShuffleCyclic.h"
#include "framework/pieces/Appearance.h"
#include "platform/scene/Templates.h"

namespace tez {
namespace {

struct Choice {
  const char* sprite;
  const char* button;
  const char* caption;
  const char* plural;
};

// By hand.
constexpr Choice kChoices[] = {
    {"legacy/rock", "RockButton", "Rock", "Rocks"},
    {"legacy/paper", "PaperButton", "Paper", "Papers"},
    {"legacy/scissors", "ScissorsButton", "Scissors", "Scissors"},
};

// The order carries meaning: findTheAnswer takes the kind of result from the index divided by 2,
// and the commonest or single hand from whether it is even or odd.
constexpr const char* theChallenge[] = {
    "Which hand will give you the most wins?",   "Which hand will let you have only one win?",
    "Which hand will give you the most draws?",  "Which hand will let you have only one draw?",
    "Which hand will give you the most losses?", "Which hand will let you have only one loss?",
};

// By level: how often each entry of randomChoices is shown.
constexpr int kCopies[3][3] = {{1, 2, 0}, {1, 2, 3}, {1, 3, 5}};

constexpr float kCell = 1.9f;
constexpr Vec2 kButtonSize{1.86f, 2.2f};

const Template kScene(
    "LegacyRockPaperScissors", [](SceneObject& scene) { scene.Add<RPSGenerator>(); }, Template::Kind::Scene);

}  // namespace

void RPSGenerator::Awake() {
  SceneObject& grid = Object().AddChild("Hands");
  grid.position = {0, 1.35f};
  for (auto& row : handTiles) {
    for (HandScript*& cell : row) cell = &grid.Add<HandScript>("", Vec2{1.65f, 1.65f});
  }

  for (const Hand hand : {Rock, Paper, Scissors}) {
    SceneObject& button = AddCard(Object(), kChoices[hand].button, {(hand - 1) * 2.07f, -3.4f}, kButtonSize);
    button.Add<Collider>().boxSize = kButtonSize;
    button.Add<Sprite>(kChoices[hand].sprite, Vec2{1.25f, 1.25f}).offset = {0, 0.27f};
    auto& caption = button.Add<Label>(kChoices[hand].caption, 0.32f);
    caption.offset = {0, -0.72f};
    caption.color = kSlate;
  }

  Touch::Instance().rawPressed.Connect(*this, [this](const TouchStart& press) { HandlePress(press); });
  PuzzleGenerator();
}

void RPSGenerator::PuzzleGenerator() {
  ShuffleCyclic(randomChoices);
  ShuffleCyclic(randomOrderX);
  std::vector<Hand> hands;
  // The copies add up to 3, 6 or 9, so the hands fill whole columns of three. At the lowest level
  // the last entry of randomChoices gets no copy at all.
  for (int i = 0; i < 3; ++i) hands.insert(hands.end(), kCopies[LevelReached()][i], randomChoices[i]);
  ShuffleCyclic(hands);
  ShowHands(hands);
  for (const Hand hand : {Rock, Paper, Scissors}) {
    CustomDebug::Log("{}: {}", kChoices[hand].plural, std::ranges::count(hands, hand));
  }

  const int question = Random::Range(0, static_cast<int>(std::size(theChallenge)));
  theCorrectAnswer = findTheAnswer(question);
  CustomDebug::Log("{}", theChallenge[question]);
  view.prompt.SetText(theChallenge[question]);
  view.score.SetNumber(score);
}

void RPSGenerator::ShowHands(const std::vector<Hand>& hands) {
  // Only the cells that are dealt get a new image. The score never falls, so the grid never
  // shrinks and no old cell has to be emptied.
  for (int i = 0; i < std::ssize(hands); ++i) {
    const int row = randomOrderX[i % 3];
    const int column = i / 3;
    handTiles[row][column]->image = kChoices[hands[i]].sprite;
    // Half the level is subtracted to keep the columns centred: with two of them they lie at -0.95
    // and 0.95.
    handTiles[row][column]->offset = Vec2{column - LevelReached() / 2.f, 1.f - row} * kCell;
  }
}

// The questions come in pairs, about the commonest hand and the single one: wins, then draws, then losses.
RPSGenerator::Hand RPSGenerator::findTheAnswer(int theCondition) const {
  // The steps lead from the opponent to the hand that beats it, equals it or loses to it. Question
  // 5 asks for a single loss: if the single hand is Paper, (1 + 2) % 3 gives 0, Rock.
  constexpr int kStepsAhead[] = {1, 0, 2};
  const Hand commonest = randomChoices[LevelReached() == 0 ? 1 : 2];
  const Hand opponent = theCondition % 2 == 0 ? commonest : randomChoices[0];
  return static_cast<Hand>((opponent + kStepsAhead[theCondition / 2]) % 3);
}

void RPSGenerator::HandlePress(const TouchStart& press) {
  for (const Hand hand : {Rock, Paper, Scissors}) {
    // The button names differ, so one press answers at most once, though the loop runs on after a
    // new puzzle is dealt.
    if (press.picked && press.picked->name == kChoices[hand].button) CheckAnswer(hand);
  }
}

void RPSGenerator::CheckAnswer(Hand theAnswer) {
  if (theAnswer == theCorrectAnswer) {
    ++score;
    CustomDebug::Log("Right!");
  } else {
    CustomDebug::Log("Wrong. The correct answer is: {}", static_cast<int>(theCorrectAnswer));
  }
  PuzzleGenerator();
}

}  // namespace tez
