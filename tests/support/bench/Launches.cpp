#include <QProcess>
#include <ctime>
#include <thread>

#include "support/bench/Figures.h"
#include "support/bench/Measurements.h"

namespace tez {
namespace {

using namespace std::chrono_literals;

constexpr int kLaunches = 15;
constexpr auto kSettling = 5s;
constexpr auto kIdling = 10s;

// A program that has drawn the named item, or its first frame if there is no name.
class Launch {
 public:
  Launch(const QString& program, const QStringList& arguments, const QString& itemName) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_PLUGIN_PATH", TEZ_PROBE_PLUGINS);
    environment.insert("QT_QPA_GENERIC_PLUGINS", "probe:" + itemName);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);

    const Instant start = Now();
    process.start(program, arguments);
    do {
      if (!process.waitForReadyRead()) throw std::runtime_error(program.toStdString() + " did not come up");
    } while (!process.readAll().contains("drawn\n"));
    milliseconds = MillisecondsSince(start);
  }

  ~Launch() {
    process.closeWriteChannel();
    process.waitForFinished();
  }

  // Of all its threads.
  Milliseconds CpuTime() const {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(static_cast<pid_t>(process.processId()), &clock) != 0 || clock_gettime(clock, &time) != 0) {
      throw std::runtime_error("the game has ended by itself");
    }
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
  }

  double milliseconds = 0;

 private:
  QProcess process;
};

Launch LaunchToMenu(const std::filesystem::path& dataDir) {
  return {TEZ_GAME_PROGRAM, {"--data-dir", QString::fromStdString(dataDir)}, "startButton"};
}

}  // namespace

void MeasureStart(const std::filesystem::path& dataDir) {
  std::vector<double> bare;
  std::vector<double> game;
  // In turns, so that both meet the same load on the machine.
  for (int i = 0; i < kLaunches; ++i) {
    bare.push_back(Launch(TEZ_BARE_PROGRAM, {}, {}).milliseconds);
    game.push_back(LaunchToMenu(dataDir).milliseconds);
  }
  Report("start_ratio", Percentile(game, 50) / Percentile(bare, 50), "x");
  Report("start_menu_ms", Percentile(game, 50), "ms");
  Report("start_bare_ms", Percentile(bare, 50), "ms");
}

void MeasureIdling(const std::filesystem::path& dataDir) {
  const Launch game = LaunchToMenu(dataDir);
  std::this_thread::sleep_for(kSettling);
  const Instant start = Now();
  const Milliseconds before = game.CpuTime();
  std::this_thread::sleep_for(kIdling);
  Report("idle_cpu_percent", 100 * (game.CpuTime() - before).count() / MillisecondsSince(start), "%");
}

}  // namespace tez
