// Each label has a letter, a number and a size. Tap them in the order that is asked for.

#include "devtools/prototypes/TezPrototypeLogicController.h"

namespace tez::prototypes {
namespace {

enum Run {
  // From A, and with the numbers of the last harder run, if there was one.
  Plain,
  // Consecutive letters and numbers from anywhere.
  Shifted,
  // The same with closer sizes, and in either direction.
  Fine,
  // The same with gaps between the letters and between the numbers.
  Gapped,
};

struct Level {
  int labels;
  Run challengeType;
};

constexpr Level kLevels[] = {
    {3, Plain},    // 1
    {4, Shifted},  // 2
    {4, Fine},     // 3
    {5, Fine},     // 4
    {5, Gapped},   // 5
    {6, Gapped},   // 6
    {7, Gapped},   // 7
    {8, Gapped},   // 8
};

enum Property { Letter, Number, Size, kPropertyCount };

constexpr const char* kOrderNames[] = {"ALPHABETICAL ORDER.", "NUMERICAL ORDER.", "FONT SIZE."};
constexpr int kSmallestFont = 5;
constexpr int kMissedFont = 14;
constexpr float kUnitsPerPoint = 0.066f;
constexpr Vec2 kSpotSize{2.1f, 1.5f};

std::vector<int> Steps(int count, int first, int step = 1) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i) values.push_back(first + i * step);
  return values;
}

// Rises from `first` on, leaving out fewer than `gap` values before each.
std::vector<int> DrawGapped(int count, int first, int gap) {
  std::vector<int> values;
  for (int next = first; std::ssize(values) < count; next = values.back() + 1) {
    values.push_back(Random::Range(next, next + gap));
  }
  return values;
}

std::vector<int> DrawLetters(const Level& level) {
  if (level.challengeType == Plain) return Steps(level.labels, 'A');
  if (level.challengeType != Gapped) return Steps(level.labels, 'A' + Random::Range(0, 20));
  while (true) {
    std::vector<int> letters = DrawGapped(level.labels, 'A' + Random::Range(0, 3), 4);
    if (letters.back() <= 'Z') return letters;
  }
}

class TezPrototype010LogicController final : public TezPrototypeLogicController {
  Routine PresentQuestion() override {
    if (CurrentQuestion() > 1) co_await Seconds(1);
    Generate();
    co_await Seconds(0.01);
  }

  void PuzzleGeneration() override {
    const Level& level = RowOf(kLevels);
    const bool isHard = level.challengeType >= Fine;
    numberOfButtonsToTap = level.labels;
    DrawNumbers(level);
    std::array values = {DrawLetters(level), numbersToUse, Steps(level.labels, kSmallestFont, isHard ? 1 : 2)};
    values[Number].resize(level.labels);

    const bool descends = isHard && Random::Range(0, 2) == 1;
    const int asked = Random::Range(0, kPropertyCount);
    for (const Property property : {Letter, Number, Size}) {
      if (property != asked) ShuffleCyclic(values[property]);
    }
    if (descends) std::ranges::reverse(values[asked]);
    props->AddHeadline(descends ? "TAP IN DESCENDING" : "TAP IN ASCENDING");
    props->AddText(kOrderNames[asked], {0, 3});

    ShuffleCyclic(locations);
    pieces.clear();
    sequenceCharacters.clear();
    for (int i = 0; i < level.labels; ++i) {
      const std::string text = static_cast<char>(values[Letter][i]) + std::to_string(values[Number][i]);
      TezGamePiece& spot = props->AddSpot(Bounds::Around(locations[i], kSpotSize));
      pieces.push_back(&spot);
      sequenceCharacters.push_back(&props->Dress<Label>(spot.Object(), kSlate, text, values[Size][i] * kUnitsPerPoint));
    }
  }

  void DrawNumbers(const Level& level) {
    if (level.challengeType == Plain) return;
    numbersToUse = level.challengeType == Gapped ? DrawGapped(level.labels, Random::Range(0, 11), 11)
                                                 : Steps(level.labels, Random::Range(0, 90));
  }

  void Process(TezGamePiece& tapped) override {
    const bool isCorrect = &tapped == pieces[NumberOfTapped()];
    if (isCorrect) {
      tapped.Object().SetActive(false);
    } else {
      sequenceCharacters[NumberOfTapped()]->fontSize = kMissedFont * kUnitsPerPoint;
    }
    Answer(isCorrect);
  }

  std::vector<Vec2> locations = Places({{-3.2f, -3.9f}, {3.2f, 2.4f}}, 3, 4);
  std::vector<int> numbersToUse = {1, 2, 3};
  // In the order in which they are to be tapped.
  Pieces pieces;
  std::vector<Label*> sequenceCharacters;
};

const GameTemplate<TezPrototype010LogicController> kTemplate(TezGameType::Prototype010);

}  // namespace
}  // namespace tez::prototypes
