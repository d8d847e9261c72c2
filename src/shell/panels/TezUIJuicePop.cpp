/*
 * Plays the springy entrance of widgets. Execute reads the settings of each Pop element that it
 * finds and hands them to ElasticPop, which builds the sequence.
 */
#include "shell/panels/TezUIJuicePop.h"

#include "platform/scene/Random.h"

namespace tez {

Tween ElasticPop(const Widget& widget, float startScale, float delay, float seconds) {
  return Sequence(widget.Life())
      .SetDelay(delay)
      .Append(ScaleTo(widget, startScale, 0.01f))
      .Append(ScaleTo(widget, 1, seconds).Eased(Ease::OutElastic));
}

void TezUIJuicePop::Execute(const Widget& scope) {
  for (const Widget& pop : scope.FindVisible("pop")) {
    const auto setting = [&](const char* name) { return static_cast<float>(pop.GetNumber(name)); };
    // A Pop may fix its own delay; otherwise a random one staggers the elements. With an offset of
    // 0.3, the random case starts between 0.4 and 0.55 s.
    const float delay = pop.GetBool("overrideRandomDelay") ? setting("overrideDelayTime") : Random::Range(0.1f, 0.25f);
    // The Pop only carries the settings; it is its parent that gets scaled.
    ElasticPop(pop.Parent(), setting("startScale"), setting("offset") + delay);
  }
}

}  // namespace tez
