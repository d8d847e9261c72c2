#pragma once

#include <algorithm>

#include "support/autoplay/GameRun.h"

namespace tez {

// A prototype shows no marks, so its verdicts are read from its log.
struct PrototypeRun : GameRun {
  using GameRun::GameRun;

  int RightTaps() const { return CountInLog("CORRECT!!!"); }
  int WrongTaps() const { return CountInLog("WRONG!!!"); }
  int Questions() const { return CountInLog("Done Generating."); }

  int CountInLog(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(log.Lines(), [&](const std::string& line) { return line.find(text) != line.npos; }));
  }
};

}  // namespace tez
