#pragma once

#include "support/RealScreen.h"
#include "support/autoplay/GameRun.h"

namespace tez {

// Starts a run's game on the real screens and saves pictures of it: the start panel, the tutorial, the telling moments
// of the first question, its mark, and the results.
class Photographer {
 public:
  Photographer(GameRun& run, const std::filesystem::path& directory);

  void AfterFrame();

 private:
  void Save(std::string_view name);

  GameRun& run;
  const std::string stem;
  RealScreen realScreen;
  Stopwatch sinceChange;
  std::string lastInstruction;
  bool wasInputOpen = false;
  bool changeIsSaved = true;
  bool markIsSaved = false;
  int moments = 0;
};

}  // namespace tez
