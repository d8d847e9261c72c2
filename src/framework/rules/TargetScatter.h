#pragma once

#include "core/Shuffle.h"
#include "framework/rules/Target.h"

namespace tez {

// The looks of a crowd in which some objects match the target.
struct TargetScatter {
  // `level` says how many different looks each group has and how alike the groups are. Targets fill the `objects` first
  // and may outnumber them.
  template <class Level>
  static TargetScatter Draw(const Target& target, const Palette& palette, const Level& level, int targets,
                            int objects) {
    const Looks pool = palette.AllLooks();
    const Looks misleadLooks = Shuffled(target.MisleadLooks(pool, level.similarityChallenge));
    const Looks answerLooks = Shuffled(target.AnswerLooks(pool));
    return {DrawLooks(answerLooks, targets, level.uniqueAnswerObjects),
            DrawLooks(misleadLooks, objects - targets, level.uniqueMisleadObjects)};
  }

  Looks answers;
  Looks misleads;
};

// A count below `bound`, which half the time grows by up to `mostAdded`. Never under 3.
inline int DrawTargetCount(int bound, int mostAdded) {
  const int count = Random::Range(2, bound);
  const bool grows = Random::Range(0, 2) == 1 || count == 2;
  return grows ? count + Random::Range(1, mostAdded + 1) : count;
}

}  // namespace tez
