/*
 * Switches the tab between quotient cards and score graphs, and refreshes both. The two buttons go
 * through Action_SetIQScoresButton, which keeps the view's isIQ in step with the graphs panel.
 * UpdateContent runs when the tab is shown and again on UI_UPDATED, and reads its figures afresh
 * from the database and the training data.
 */
#include "shell/statistics/TezProgressController.h"

#include "catalogue/TezEvent.h"
#include "data/database/DBScore.h"
#include "data/training/TezBrainQuotient.h"
#include "shell/statistics/TezProgressBar.h"

namespace tez {
namespace {

void Fill(const Widget& card, int bq, float percentile) {
  TezProgressBar(card, "quotient").SetValue(static_cast<float>(bq));
  TezProgressBar(card, "percentile").SetValue(percentile);
}

}  // namespace

void TezProgressController::Awake() {
  view.On("showQuotients", [this] { Action_SetIQScoresButton(true); });
  view.On("showScores", [this] { Action_SetIQScoresButton(false); });
  Listen(TezEvent::UI_UPDATED, [this] {
    // A hidden tab can skip the event, since OnShow updates the content anyway.
    if (view.IsVisible()) UpdateContent();
  });
}

void TezProgressController::OnShow() {
  // The graphs are hidden first, so that UpdateContent does not render them for nothing.
  Action_SetIQScoresButton(true);
  UpdateContent();
}

void TezProgressController::Action_SetIQScoresButton(bool isIQ) {
  view.Set("isIQ", isIQ);
  if (isIQ) {
    graphs.Hide();
  } else {
    graphs->Show();
  }
}

void TezProgressController::UpdateContent() {
  view.Set("hasPlayed", !DBScore::SelectAllGameTypeIDs().empty());
  bqpScrollRect.ScrollToTop();
  if (graphs.IsVisible()) graphs->Render();
  for (const auto& [category, name] : EnumTraits<TezCategoryType>::members) {
    Fill(Widget(view, name), TezBrainQuotient::BQ(category), TezBrainQuotient::Percentile(category));
  }
  Fill(Widget(view, "overall"), TezBrainQuotient::OverallBQ(), TezBrainQuotient::OverallPercentile());
}

}  // namespace tez
