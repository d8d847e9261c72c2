// A receipt lists the total and every guest's order but the last. Tap the missing amount.

#include <fmt/core.h>

#include <cmath>

#include "devtools/prototypes/TezPrototypeLogicController.h"

namespace tez::prototypes {
namespace {

struct Level {
  // With the one whose line is missing.
  int numberOfGuests;
  int numberOfAnswers;
  // How far a wrong answer may lie from the right one.
  float misleadDiscrepancy;
};

// Level 10 uses the last row too, as RowOf clamps.
constexpr Level kLevels[] = {
    {2, 2, 10},    // 1
    {2, 2, 7.5f},  // 2
    {2, 3, 7.5f},  // 3
    {2, 4, 5},     // 4
    {3, 2, 5},     // 5
    {3, 3, 2.5f},  // 6
    {3, 4, 2.5f},  // 7
    {4, 4, 1},     // 8
    {4, 4, 1},     // 9
};

constexpr float kMinimumOrderPrice = 2.99f;
constexpr float kMaximumOrderPrice = 30.99f;

// Rounds to whole cents so that the written amounts add up. Unrounded, two orders of 10.004 would
// read 10.00 each, but their total 20.01.
float DrawOrder() { return std::nearbyint(Random::Range(kMinimumOrderPrice, kMaximumOrderPrice) * 100) / 100; }

std::string Written(float amount) { return fmt::format("{:.2f}", amount); }

class TezPrototype009LogicController final : public TezPrototypeLogicController {
  void SetStage() override {
    fixtures->AddHeadline("What is the missing amount?");
    fixtures->AddPicture("prototypes/receipt", {0, 0.25f}, {5, 5});
  }

  Routine PresentQuestion() override {
    Generate();
    co_await NextFrame();
  }

  void PuzzleGeneration() override {
    const Level& level = RowOf(kLevels);
    // Names are taken from the shuffled list by guest number, so no name stands twice on a
    // receipt.
    ShuffleCyclic(namesToUse);
    float theReceipt = 0;
    float order = 0;
    for (int guest = 1; guest <= level.numberOfGuests; ++guest) {
      order = DrawOrder();
      theReceipt += order;
      // The last guest's order goes into the total but gets no line. It is still in `order` after
      // the loop, and is the amount to find.
      if (guest < level.numberOfGuests) WriteLine(guest, namesToUse[guest], order);
    }
    WriteLine(0, "TOTAL", theReceipt);
    OfferAnswers(level, order);
  }

  void WriteLine(int line, std::string name, float amount) {
    const float y = line == 0 ? 1.95f : 1.5f - 0.8f * line;
    Label& left = props->AddText(std::move(name), {-2, y}, 0.5f);
    Label& right = props->AddText(Written(amount), {2, y}, 0.5f);
    left.align = TextAlign::Left;
    right.align = TextAlign::Right;
  }

  // No two answers read alike.
  void OfferAnswers(const Level& level, float missing) {
    std::vector<std::string> answers = {Written(missing)};
    // Answers are compared as text, since amounts such as 12.301 and 12.304 differ but both read
    // 12.30. A repeat is dropped and drawn again. Even a discrepancy of 1 spans about 200 amounts,
    // so the loop soon finds its three wrong ones.
    while (std::ssize(answers) < level.numberOfAnswers) {
      std::string wrong = Written(missing + Random::Range(-level.misleadDiscrepancy, level.misleadDiscrepancy));
      if (std::ranges::count(answers, wrong) == 0) answers.push_back(std::move(wrong));
    }
    const int locationOfAnswer = Random::Range(0, level.numberOfAnswers);
    // The right answer starts at index 0. With a location of 2 it trades places with the wrong
    // answer there, and a location of 0 leaves the order as it is.
    std::swap(answers[0], answers[locationOfAnswer]);
    theAnswer = props->AddButtons(answers)[locationOfAnswer];
  }

  // The props are left alone, so the receipt stays in view until the next Generate.
  void Process(TezGamePiece& tapped) override { Answer(&tapped == theAnswer); }

  std::array<const char*, 15> namesToUse = {"Alex", "Ari", "Casey", "Dana",  "Eli", "Jamie", "Jo",  "Kai",
                                            "Lee",  "Max", "Noor",  "Robin", "Sam", "Sasha", "Yuki"};
  TezGamePiece* theAnswer = nullptr;
};

const GameTemplate<TezPrototype009LogicController> kTemplate(TezGameType::Prototype009);

}  // namespace
}  // namespace tez::prototypes
