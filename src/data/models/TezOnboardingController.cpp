/*
 * Keeps the questionnaire's answers and derives the unlocked categories from them.
 * FinalizeOnboarding accepts answers only while the model has no valid ones, then ranks the
 * categories and saves. UnlockedCategories fills gaps on demand: it generates the categories,
 * which in turn picks random answers if there are no valid ones. StoreAnswers changes memory only,
 * so its callers must go on to StampAndSave.
 */
#include "data/models/TezOnboardingController.h"

#include <algorithm>

namespace tez {
namespace {

constexpr int kQuestions = TezOnboardingModel::QuestionsPerCategory;
constexpr std::size_t kUnlockedCount = 3;

// Categories with more yes answers come first, ties at random. Of three or four that tie, only two are taken.
std::vector<TezCategoryType> ChooseCategories(const std::vector<std::vector<bool>>& answers) {
  // The index is the number of yes answers, from 0 to kQuestions, hence the extra bucket.
  std::array<std::vector<TezCategoryType>, kQuestions + 1> byYesCount;
  for (const auto category : EnumEnumerable<TezCategoryType>()) {
    // Indexing by category needs a row for each one, which GenerateUnlockedCategories ensures
    // before it calls.
    byYesCount.at(std::ranges::count(answers[static_cast<int>(category)], true)).push_back(category);
  }

  std::vector<TezCategoryType> chosen;
  for (int yesCount = kQuestions; yesCount >= 0 && chosen.size() < kUnlockedCount; --yesCount) {
    auto& tied = byYesCount[yesCount];
    Shuffle(tied);
    if (tied.size() == 3 || tied.size() == 4) tied.resize(2);
    chosen.insert(chosen.end(), tied.begin(), tied.end());
  }
  // More than three can be here. Four categories tied on 3 yes answers and two on 0 give 2 + 2,
  // and the last one is cut.
  chosen.resize(kUnlockedCount);
  return chosen;
}

}  // namespace

void TezOnboardingController::ResetModel(std::optional<TezOnboardingModel> newModel) {
  CustomDebug::Log("reseting onboarding data model");
  model = std::move(newModel).value_or(TezOnboardingModel());
  // Saves without a new date, so a given document keeps its own updatedAt.
  SaveModel();
}

bool TezOnboardingController::AssignOnboardingAnswers(const Answers& answers) {
  if (model.IsOnboardingAnswersValid()) {
    CustomDebug::LogWarning("Assign new onboarding answers is unnecessary - answers are valid");
    return false;
  }
  StoreAnswers(answers);
  return true;
}

void TezOnboardingController::RandomlyPickOnboardingAnswers() {
  CustomDebug::LogWarning("Re pick onboarding answers...");
  Answers answers;
  std::ranges::generate(answers, RandomBoolean);
  StoreAnswers(answers);
  StampAndSave();
}

void TezOnboardingController::GenerateUnlockedCategories() {
  if (!model.IsOnboardingAnswersValid()) {
    CustomDebug::LogWarning("Can not generate unlocked categories when onboarding answers are invalid");
    RandomlyPickOnboardingAnswers();
  }
  CustomDebug::Log("Generating unlocked categories...");
  model.unlockedCategoryTypes = ChooseCategories(model.onboardingAnswers);
  StampAndSave();
}

void TezOnboardingController::FinalizeOnboarding(const Answers& answers) {
  // Where valid answers exist, the categories drawn from them stay as they are too.
  if (AssignOnboardingAnswers(answers)) GenerateUnlockedCategories();
}

void TezOnboardingController::ResetOnboarding() {
  CustomDebug::LogWarning("Reset onboarding...");
  // Replaces even valid answers, so the categories are generated again to match them.
  RandomlyPickOnboardingAnswers();
  GenerateUnlockedCategories();
}

const std::vector<TezCategoryType>& TezOnboardingController::UnlockedCategories() {
  if (!model.IsUnlockedCategoryTypesValid()) {
    CustomDebug::LogWarning("Unlocked category types are INVALID");
    GenerateUnlockedCategories();
  }
  // The reference points into the model, so a later generation changes what the caller sees.
  return model.unlockedCategoryTypes;
}

TezOnboardingState TezOnboardingController::NextState() {
  const unsigned next = static_cast<unsigned>(model.state) + 1;
  // Wraps after the last state: Game3Complete is 4, and 5 % 5 leads back to Init.
  model.state = static_cast<TezOnboardingState>(next % EnumCount<TezOnboardingState>());
  StampAndSave();
  return model.state;
}

void TezOnboardingController::StoreAnswers(const Answers& answers) {
  model.onboardingAnswers.clear();
  // The array's size is a multiple of kQuestions, so the step lands exactly on the end. Toggles 3
  // to 5, for example, become the row of category 1.
  for (auto first = answers.begin(); first != answers.end(); first += kQuestions) {
    model.onboardingAnswers.emplace_back(first, first + kQuestions);
  }
}

void TezOnboardingController::StampAndSave() {
  model.Updated();
  SaveModel();
}

}  // namespace tez
