#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "data/models/TezOnboardingModel.h"

namespace tez {

class TezOnboardingController : public Singleton<TezOnboardingController> {
 public:
  // The questionnaire's toggles: three for each category, in category order.
  using Answers = std::array<bool, TezOnboardingModel::OnboardingSize>;

  void SaveModel() { model.Save(); }
  // Saves the given document, or a fresh one, in place of this one.
  void ResetModel(std::optional<TezOnboardingModel> newModel);

  // False, changing nothing, once there are answers. GenerateUnlockedCategories dates and saves them.
  bool AssignOnboardingAnswers(const Answers& answers);
  void RandomlyPickOnboardingAnswers();
  void GenerateUnlockedCategories();
  // Both steps, unless there are answers already.
  void FinalizeOnboarding(const Answers& answers);
  void ResetOnboarding();

  // Generates them if they are missing.
  const std::vector<TezCategoryType>& UnlockedCategories();
  TezOnboardingState NextState();

  TezOnboardingModel model = TezOnboardingModel::Load();

 private:
  void StoreAnswers(const Answers& answers);
  void StampAndSave();
};

}  // namespace tez
