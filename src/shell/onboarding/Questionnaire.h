#pragma once

#include <array>

#include "data/models/TezOnboardingController.h"
#include "platform/ui/Widgets.h"
#include "shell/panels/TezPanel.h"

namespace tez {

// The answers given so far. The onboarding document takes them once, at sign-up; until then they are a draft in the
// preference store, which outlasts a failed sign-up or a restart.
namespace AnswerDraft {

TezOnboardingController::Answers Load();
void Save(const TezOnboardingController::Answers& answers);
void Discard();

}  // namespace AnswerDraft

// The onboarding pages: an introduction, then one page of three questions for each category.
class Questionnaire final : public TezPanel {
 public:
  static constexpr int kLastPage = kCategoryCount;

  explicit Questionnaire(const Widget& slot);

  void ShowPage(int number);
  int Page() const { return page; }

 private:
  static constexpr int kQuestions = TezOnboardingModel::QuestionsPerCategory;

  int AnswerIndex(int question) const { return (page - 1) * kQuestions + question; }
  void OnAnswered(int question) const;

  std::array<ToggleWidget, kQuestions> questions{{{view, "question0"}, {view, "question1"}, {view, "question2"}}};
  int page = 0;
};

}  // namespace tez
