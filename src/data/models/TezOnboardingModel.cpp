/*
 * Builds the storage code of the onboarding document and inspects its lists.
 */
#include "data/models/TezOnboardingModel.h"

#include <algorithm>

#include "data/models/TezModelStorage.h"

namespace tez {

template class TezModel<TezOnboardingModel>;

bool TezOnboardingModel::IsOnboardingAnswersValid() const {
  // A stored document can have rows of another number or length, so both are checked. Empty
  // answers fail the first test.
  return onboardingAnswers.size() == kCategoryCount &&
         std::ranges::all_of(onboardingAnswers, [](const auto& row) { return row.size() == QuestionsPerCategory; });
}

int TezOnboardingModel::UnlockedCategoryTypeCount(TezCategoryType category) const {
  return static_cast<int>(std::ranges::count(unlockedCategoryTypes, category));
}

}  // namespace tez
