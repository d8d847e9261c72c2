/*
 * Measures how long frames take while lists scroll and games are played, all in one session.
 * MeasureFrames clicks its way to each list, has Scroll time it, then plays every live game and
 * keeps the worst figures. The clicks must come before the scrolling that depends on them.
 */
#include "support/bench/Figures.h"
#include "support/bench/Measurements.h"
#include "support/bench/Session.h"

namespace tez {
namespace {

// One notch of the wheel in every frame, down to the end of the list and back, twice.
std::vector<double> Scroll(Session& session, std::string_view list) {
  const auto position = [&] { return session.Ui().Property(list, "contentY"); };
  std::vector<double> times;
  for (const int notch : {1, -1, 1, -1}) {
    for (std::string before; before != position();) {
      // The end of the list is reached when a notch and its frame leave the position as it was.
      before = position();
      // Starts after the position is read, so only the wheel event and the frame are timed.
      const Instant start = Now();
      session.Ui().Scroll(list, notch);
      session.Frame();
      times.push_back(MillisecondsSince(start));
    }
  }
  // Also gives the 99th percentile room to work: among 100 samples it is the second largest.
  if (times.size() < 100) throw std::runtime_error(fmt::format("{} does not scroll", list));
  return times;
}

}  // namespace

void MeasureFrames(const std::filesystem::path& dataDir) {
  Session session(dataDir);
  session.Click("gamesTabButton");
  const double list = Percentile(Scroll(session, "gamesList"), 99);
  session.Click("statisticsTabButton");
  session.Click("showScores");
  const double graphs = Percentile(Scroll(session, "graphs"), 99);
  session.Click("gamesTabButton");

  std::pair<double, TezGameType> worst;
  double longest = 0;
  for (const TezGameType game : LiveGameTypes()) {
    const std::vector<double> times = session.Play(game);
    // Pairs compare by time first, so the game travels with its percentile and matters only in a
    // tie.
    worst = std::max(worst, {Percentile(times, 99), game});
    longest = std::max(longest, Percentile(times, 100));
  }
  Report("frame_p99_ms", std::max({worst.first, list, graphs}), "ms");
  Report("frame_worst_game", static_cast<int>(worst.second), "id");
  Report("frame_worst_game_p99_ms", worst.first, "ms");
  Report("frame_longest_in_a_game_ms", longest, "ms");
  Report("frame_games_list_p99_ms", list, "ms");
  Report("frame_graphs_p99_ms", graphs, "ms");
}

}  // namespace tez
