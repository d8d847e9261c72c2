/*
 * Defines the stored record of a new player's onboarding: the state reached, the answers and the
 * unlocked categories. Validity is a matter of shape, and TezOnboardingController relies on it to
 * decide what has to be generated. Changing a field does not date the document; whoever changes it
 * calls Updated and then saves.
 */
#pragma once

#include <optional>
#include <vector>

#include "catalogue/TezCategory.h"
#include "data/models/TezModel.h"
#include "platform/scene/Clock.h"

namespace tez {

// The values must run from 0 without gaps, because NextState adds one and wraps at the number of
// states.
enum class TezOnboardingState { Init, QuestionsComplete, Game1Complete, Game2Complete, Game3Complete };

template <>
struct EnumTraits<TezOnboardingState> {
  using enum TezOnboardingState;
  static constexpr std::string_view name = "TezOnboardingState";
  static constexpr EnumMember<TezOnboardingState> members[] = {
      {Init, "Init"},
      {QuestionsComplete, "QuestionsComplete"},
      {Game1Complete, "Game1Complete"},
      {Game2Complete, "Game2Complete"},
      {Game3Complete, "Game3Complete"},
  };
};

// A new player's answers to the questionnaire, and the three categories they speak for most.
struct TezOnboardingModel : TezModel<TezOnboardingModel> {
  static constexpr std::string_view kModelKey = "kTezOnboardingModel";
  static constexpr int QuestionsPerCategory = 3;
  // With six categories this makes 18 toggles.
  static constexpr int OnboardingSize = kCategoryCount * QuestionsPerCategory;

  void Updated() { updatedAt = UtcNow(); }

  bool IsOnboardingAnswersValid() const;
  // One entry is enough to pass; the list is not compared with the answers.
  bool IsUnlockedCategoryTypesValid() const { return !unlockedCategoryTypes.empty(); }
  bool IsValid() const { return IsOnboardingAnswersValid() && IsUnlockedCategoryTypesValid(); }
  int UnlockedCategoryTypeCount(TezCategoryType category) const;

  TezOnboardingState state = TezOnboardingState::Init;
  // None until the first call of Updated.
  std::optional<UtcTime> updatedAt;
  // By category, then by question.
  std::vector<std::vector<bool>> onboardingAnswers;
  std::vector<TezCategoryType> unlockedCategoryTypes;

  static void Members(auto& self, auto&& member) {
    member("state", self.state);
    member("updatedAt", self.updatedAt, TezDateTimeConverter{});
    member("onboardingAnswers", self.onboardingAnswers, NullWhenEmpty{});
    member("unlockedCategoryTypes", self.unlockedCategoryTypes, NullWhenEmpty{});
  }
};

}  // namespace tez
