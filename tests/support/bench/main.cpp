// tezmind-bench: measures the game's speed and memory.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>

#include "core/CustomDebug.h"
#include "platform/device/Heap.h"
#include "platform/sound/Speaker.h"
#include "service/CommandLine.h"
#include "support/bench/Measurements.h"
#include "support/bench/YearOfPlay.h"

namespace tez {
namespace {

// A figure that can be asked for by name. Its measure function gets a directory that is already
// filled, and reports a failure by throwing.
struct Line {
  std::string_view name;
  void (*measure)(const std::filesystem::path& dataDir);
  std::string_view meaning;
};

// Without names on the command line, the lines are measured in this order.
constexpr Line kLines[] = {
    {"start_ratio", MeasureStart, "launch to a usable menu, over a bare Qt Quick window's first frame"},
    {"frame_p99_ms", MeasureFrames, "logic and drawing of a frame, in the worst game at level 50 or list"},
    {"tap_error_ms", MeasureTaps, "a tap's recorded time against its arrival, 99th percentile"},
    {"peak_rss_mb", MeasurePeakMemory, "resident memory over a day's training"},
    {"rss_growth_mb", MeasureMemoryGrowth, "between the first and the third pass through all games"},
    {"idle_cpu_percent", MeasureIdling, "on the menu"},
    {"xvfb_rss_mb", MeasureVirtualDisplayMemory, "resident memory on the menu in an Xvfb window, renderer as chosen"},
    {"sound_latency_ms", MeasureSound,
     "a sound asked for to its first sample in a sink, 99th percentile, idle or busy"},
    {"sound_incomplete", MeasureSound, "of 200 sounds at random moments and in bursts, those missing or cut short"},
};

// A fresh process and fresh data, so that no line sees what another left behind.
bool MeasureApart(const std::string& line) {
  // Removed with everything in it when this function returns, by which time the child process has
  // ended.
  const QTemporaryDir scratch;
  if (!scratch.isValid()) throw std::runtime_error("no scratch directory: " + scratch.errorString().toStdString());
  WriteYearOfPlay(scratch.path().toStdString());
  // The link leads to the running binary itself, whatever name or working directory it was started
  // with.
  const QString self = QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe"));
  QProcess process;
  // The child's figures go straight to this program's output, while its error stream is held back
  // for the message below.
  process.setProcessChannelMode(QProcess::ForwardedOutputChannel);
  process.start(self, {QString::fromStdString(line), "--measure-in", scratch.path()});
  // Waits without a time limit. A crash shows in exitStatus, so the exit code counts only after a
  // normal exit.
  if (process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
    return true;
  // The game's log is of interest only now.
  fmt::print(stderr, "{}tezmind-bench: {} could not be measured\n", process.readAllStandardError().toStdString(), line);
  return false;
}

// Plays two parts. Called by a user, it starts a child for each measurement through MeasureApart;
// called with --measure-in, it is that child and measures one line in the directory it was given.
int Run(int argc, char** argv) {
  std::vector<std::string> names;
  std::string footer = "Lines, each followed by the figures behind it:";
  for (const Line& line : kLines) {
    names.emplace_back(line.name);
    footer += fmt::format("\n  {:18}{}", line.name, line.meaning);
  }

  CLI::App command(
      "Measures Tezmind with the software renderer at 540 x 960, no display and a year of play, and prints lines of "
      "'name value unit'. Only xvfb_rss_mb starts a display server of its own. All of them take a few minutes.",
      "tezmind-bench");
  // Keeps all the names unless the command line gives some.
  std::vector<std::string> wanted = names;
  std::filesystem::path dataDir;
  command.add_option("line", wanted, "Measure only these")->check(CLI::IsMember(names).description(""));
  // The empty group keeps this option out of the help, as it is meant for the child process alone.
  command.add_option("--measure-in", dataDir)->group("");
  command.footer(footer);
  if (const auto status = ParseCommandLine(command, argc, argv)) return *status;

  if (!dataDir.empty()) {
    // The check on the option has let only known names through, so the search finds an entry.
    std::ranges::find(kLines, wanted.front(), &Line::name)->measure(dataDir);
    return EXIT_SUCCESS;
  }
  if (CustomDebug::isDebugBuild) fmt::print(stderr, "tezmind-bench: the figures of a debug build mean nothing\n");
  // Set before the first child starts, because children inherit the environment and return above
  // without setting it themselves.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  bool allWell = true;
  std::vector<void (*)(const std::filesystem::path&)> measured;
  for (const std::string& line : wanted) {
    // Some lines come from one measurement.
    const auto measure = std::ranges::find(kLines, line, &Line::name)->measure;
    // With both sound_latency_ms and sound_incomplete wanted, MeasureSound runs once, for the
    // first of them, and reports both figures. A name given twice is skipped in the same way.
    if (std::ranges::find(measured, measure) != measured.end()) continue;
    measured.push_back(measure);
    // The call stands on the right of &=, which does not short-circuit, so the remaining lines are
    // measured even after one has failed.
    allWell &= MeasureApart(line);
  }
  return allWell ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace tez

int main(int argc, char** argv) {
  // The lines that run the game in this program measure it as its own main sets it up.
  tez::KeepHeapCompact();
  tez::Speaker::SetEnvironment();
  try {
    return tez::Run(argc, argv);
  } catch (const std::exception& failure) {
    // In a child, this text reaches the parent through the held-back error stream and is printed
    // there.
    fmt::print(stderr, "tezmind-bench: {}\n", failure.what());
    return EXIT_FAILURE;
  }
}
