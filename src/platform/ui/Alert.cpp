/*
 * Keeps a queue of alerts whose front is the one showing, and runs the actions that belong to the
 * player's answer.
 */
#include "platform/ui/Alert.h"

#include "platform/scene/Global.h"

namespace tez {

Alerts& Alerts::Instance() { return Global<Alerts>(); }

void Alerts::Show(const Lifetime& owner, Alert alert) {
  // Counts now only if the alert comes up at once; otherwise Answer counts it on reaching the
  // front.
  opened += queue.empty();
  queue.push_back({std::move(alert), owner});
  changed.Emit();
}

void Alerts::Show(Alert alert) {
  opened += queue.empty();
  queue.push_back({std::move(alert), std::nullopt});
  changed.Emit();
}

void Alerts::Answer(Choice choice) {
  if (queue.empty()) return;
  // Taken off the queue before any action runs, so an action may show another alert.
  const Entry closed = std::move(queue.front());
  queue.pop_front();
  opened += !queue.empty();
  changed.Emit();

  const auto run = [&](const std::function<void()>& action) {
    if (action && (!closed.owner || *closed.owner)) action();
  };
  if (choice == Choice::Positive) run(closed.alert.positive.action);
  if (choice == Choice::Negative && closed.alert.negative) run(closed.alert.negative->action);
  run(closed.alert.dismissed);
}

}  // namespace tez
