/*
 * Shows the game's name, then counts down in a routine that plays a sound and pops the disc with
 * each number.
 */
#include "shell/host/CountdownPanel.h"

#include "platform/device/Audio.h"
#include "shell/panels/TezUIJuicePop.h"

namespace tez {

void CountdownPanel::Begin(std::string gameName) {
  label.SetText(std::move(gameName));
  number.SetText("");
  InstantShow();
  StartRoutine(CountdownTick());
}

Routine CountdownPanel::CountdownTick() {
  for (int count = 3; count > 0; --count) {
    // The wait comes before the number, so with 3 seconds in all the numbers appear at 0.75, 1.5
    // and 2.25.
    co_await Seconds(kSeconds / 4);
    Audio::Instance().Play("countdown");
    number.SetNumber(count);
    ElasticPop(disc, 0.925f, 0);
  }
}

}  // namespace tez
