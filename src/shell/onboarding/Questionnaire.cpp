/*
 * Keeps the answers as a string of marks in the preference store and shows them a page at a time.
 * The panel holds no copy besides its toggles: an answer loads the whole draft, changes one mark
 * and saves it again.
 */
#include "shell/onboarding/Questionnaire.h"

#include <algorithm>
#include <string>

#include "platform/device/Preferences.h"

namespace tez {

namespace AnswerDraft {

// One character for each question: "1" for a yes.
constexpr char kKey[] = "kOnboardingAnswerDraft";

TezOnboardingController::Answers Load() {
  TezOnboardingController::Answers answers;
  std::string draft = Preferences::Instance().GetString(kKey);
  // Pads a short draft with null characters, which read as a no, and cuts a long one, so that
  // transform stays within answers.
  draft.resize(answers.size());
  std::ranges::transform(draft, answers.begin(), [](char mark) { return mark == '1'; });
  return answers;
}

void Save(const TezOnboardingController::Answers& answers) {
  std::string draft;
  for (const bool yes : answers) draft += yes ? '1' : '0';
  Preferences::Instance().SetString(kKey, std::move(draft));
}

void Discard() { Preferences::Instance().DeleteKey(kKey); }

}  // namespace AnswerDraft

Questionnaire::Questionnaire(const Widget& slot) : TezPanel(slot, "Questionnaire") {
  view.On("answer", [this](int question) { OnAnswered(question); });
}

void Questionnaire::ShowPage(int number) {
  page = number;
  view.Set("page", page);
  // Page 0 has no questions, and AnswerIndex would be negative there. On page 2, questions 0 to 2
  // are answers 3 to 5.
  if (page > 0) {
    const auto answers = AnswerDraft::Load();
    for (int question = 0; question < kQuestions; ++question) {
      questions[question].SetOn(answers[AnswerIndex(question)]);
    }
  }
  Show();
}

void Questionnaire::OnAnswered(int question) const {
  auto answers = AnswerDraft::Load();
  answers[AnswerIndex(question)] = questions[question].IsOn();
  AnswerDraft::Save(answers);
}

}  // namespace tez
