/*
 * Mirrors the current alert of Alerts: the buttons send their answer there, and its changed signal
 * brings Refresh to fill or hide the view.
 */
#include "platform/qt/AlertDialog.h"

namespace tez {

AlertDialog::AlertDialog() {
  view.On("positive", [] { Alerts::Instance().Answer(Alerts::Choice::Positive); });
  view.On("negative", [] { Alerts::Instance().Answer(Alerts::Choice::Negative); });
  Alerts::Instance().changed.Connect(*this, [this] { Refresh(); });
  // Shows an alert that was already current before the connection.
  Refresh();
}

void AlertDialog::Refresh() const {
  const Alert* alert = Alerts::Instance().Current();
  view.SetVisible(alert != nullptr);
  if (!alert) return;
  title.SetText(alert->title);
  message.SetText(alert->message);
  positive.SetCaption(alert->positive.caption);
  negative.SetVisible(alert->negative.has_value());
  if (alert->negative) negative.SetCaption(alert->negative->caption);
  // A destructive alert moves mainAction to the negative button, if it has one.
  const bool safeFirst = alert->destructive && alert->negative;
  positive.Set("mainAction", !safeFirst);
  negative.Set("mainAction", safeFirst);
}

}  // namespace tez
