/*
 * Declares the countdown panel together with its length, which the host needs in order to time the
 * start of the game.
 */
#pragma once

#include <string>

#include "platform/ui/Widgets.h"
#include "shell/panels/TezPanel.h"

namespace tez {

// Three, two, one.
class CountdownPanel final : public TezPanel {
 public:
  // Split into four equal parts by the routine: one before each number, and one in which the 1
  // stays up until the host hides the panel.
  static constexpr double kSeconds = 3;

  explicit CountdownPanel(const Widget& slot) : TezPanel(slot, "CountdownPanel") {}

  void Begin(std::string gameName);

 private:
  Routine CountdownTick();

  TextWidget label{view, "countdownLabel"};
  TextWidget number{view, "countdownNumber"};
  Widget disc{view, "countdownDisc"};
};

}  // namespace tez
