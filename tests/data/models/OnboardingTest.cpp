/*
 * Feeds made-up yes and no answers to onboarding and checks which three categories it unlocks,
 * then how stored answers are protected and broken ones replaced. Answers builds the input from
 * one digit per category, and the same digits are used to judge the result.
 */
#include <gmock/gmock.h>

#include <set>

#include "data/models/TezOnboardingController.h"
#include "support/Sandbox.h"

namespace tez {
namespace {

struct OnboardingTest : testing::Test, Sandbox {
  static TezOnboardingController& Onboarding() { return *TezOnboardingController::Instance(); }
  // One digit for each category: its number of yes answers.
  static TezOnboardingController::Answers Answers(std::string_view yesCounts) {
    TezOnboardingController::Answers answers;
    // Three answers in a row belong to one category. Digit 2 gives yes, yes, no, as places 0 and 1
    // are below 2 and place 2 is not. yesCounts needs a digit for every group, as the index is not
    // checked.
    for (int i = 0; i < std::ssize(answers); ++i) answers[i] = i % 3 < yesCounts[i / 3] - '0';
    return answers;
  }
};

TEST_F(OnboardingTest, UnlocksTheCategoriesWithTheMostYesAnswers) {
  // The answers, and the yes counts of the three that are chosen.
  const std::string_view cases[][2] = {{"333333", "333"}, {"333330", "333"}, {"333310", "331"}, {"333000", "330"},
                                       {"022300", "322"}, {"310000", "310"}, {"033111", "331"}, {"000000", "000"}};
  for (const auto& [yesCounts, expected] : cases) {
    Onboarding().ResetModel(std::nullopt);
    Onboarding().FinalizeOnboarding(Answers(yesCounts));
    const auto& unlocked = Onboarding().UnlockedCategories();
    std::string chosen;
    // Yes counts are compared, not categories, because with ties such as 333333 more than one
    // choice is right.
    for (const auto category : unlocked) chosen += yesCounts[static_cast<int>(category)];
    EXPECT_EQ(chosen, expected) << yesCounts;
    EXPECT_EQ(std::set(unlocked.begin(), unlocked.end()).size(), 3);
  }
}

TEST_F(OnboardingTest, StoredAnswersAreNeverOverwrittenButBrokenOnesAreDrawnAnew) {
  Onboarding().FinalizeOnboarding(Answers("310000"));
  const std::string stored = Onboarding().model.ToString();
  Relaunch();
  EXPECT_FALSE(Onboarding().AssignOnboardingAnswers(Answers("333333")));
  EXPECT_EQ(Onboarding().model.ToString(), stored);
  EXPECT_EQ(Onboarding().model.updatedAt, kStart);

  // One missing answer makes the model invalid, and generating then stores a valid one again.
  Onboarding().model.onboardingAnswers.back().pop_back();
  EXPECT_FALSE(Onboarding().model.IsValid());
  Onboarding().GenerateUnlockedCategories();
  EXPECT_TRUE(TezOnboardingModel::Load().IsValid());

  Onboarding().model.state = TezOnboardingState::Game3Complete;
  EXPECT_EQ(Onboarding().NextState(), TezOnboardingState::Init);
}

}  // namespace
}  // namespace tez
