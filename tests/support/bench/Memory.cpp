#include <fstream>
#include <string>

#include "catalogue/TezCategory.h"
#include "support/bench/Figures.h"
#include "support/bench/Measurements.h"
#include "support/bench/Session.h"

namespace tez {
namespace {

// In units of 2^20 bytes. Shared libraries count in full.
double Megabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
  }
  throw std::runtime_error("the system does not tell the memory in use");
}

}  // namespace

void MeasurePeakMemory(const std::filesystem::path& dataDir) {
  Session session(dataDir);
  session.Click("startButton");
  session.Click("trainingGoButton");
  for (int game = 0; game < kCategoryCount; ++game) {
    session.PlayLoadedGame();
    session.Click("continueTraining");
  }
  session.Click("finishDay");
  session.Click("alertPositive");
  if (!session.Ui().IsVisible("gamesList")) throw std::runtime_error("the training did not end");
  Report("peak_rss_mb", Megabytes("VmHWM:"), "MB");
}

void MeasureMemoryGrowth(const std::filesystem::path& dataDir) {
  Session session(dataDir);
  // Drawing every frame of three passes would take too long.
  session.drawsEvery = 13;
  std::vector<double> afterPass;
  for (int pass = 0; pass < 3; ++pass) {
    for (const TezGameType game : LiveGameTypes()) session.Play(game);
    afterPass.push_back(Megabytes("VmRSS:"));
  }
  Report("rss_growth_mb", afterPass.back() - afterPass.front(), "MB");
  Report("rss_third_pass_mb", afterPass.back(), "MB");
}

}  // namespace tez
