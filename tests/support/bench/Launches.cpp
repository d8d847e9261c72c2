/*
 * Starts programs as separate processes and measures their start time, memory and idle processor
 * use. Launch loads the probe into a program through its environment and returns from its
 * constructor once the probe has reported a drawn frame; its destructor ends the program. The
 * three Measure functions build on that, one of them on a VirtualDisplay of its own.
 */
#include <QProcess>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>

#include "support/bench/Figures.h"
#include "support/bench/Measurements.h"

namespace tez {
namespace {

using namespace std::chrono_literals;

constexpr int kLaunches = 15;
constexpr auto kSettling = 5s;
constexpr auto kIdling = 10s;
constexpr auto kDisplayWait = 10s;

// A program that has drawn the named item, or its first frame if there is no name.
class Launch {
 public:
  Launch(const QString& program, const QStringList& arguments, const QString& itemName,
         QProcessEnvironment environment = QProcessEnvironment::systemEnvironment()) {
    environment.insert("QT_PLUGIN_PATH", TEZ_PROBE_PLUGINS);
    environment.insert("QT_QPA_GENERIC_PLUGINS", "probe:" + itemName);
    process.setProcessEnvironment(environment);
    // Errors go straight through to the terminal, while standard output stays readable here for
    // the probe's line.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);

    // Taken before the process exists, so creating it and loading its libraries count too.
    const Instant start = Now();
    process.start(program, arguments);
    do {
      // False if the program ends or stays silent for Qt's default of 30 seconds. Other output
      // merely leads to another round.
      if (!process.waitForReadyRead()) throw std::runtime_error(program.toStdString() + " did not come up");
    } while (!process.readAll().contains("drawn\n"));
    milliseconds = MillisecondsSince(start);
  }

  ~Launch() {
    // The probe closes the window when its standard input ends, so this asks the program to quit.
    process.closeWriteChannel();
    process.waitForFinished();
  }

  // Of all its threads.
  Milliseconds CpuTime() const {
    // The clock belongs to the other process, so it can be read from here without its help.
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(static_cast<pid_t>(process.processId()), &clock) != 0 || clock_gettime(clock, &time) != 0) {
      throw std::runtime_error("the game has ended by itself");
    }
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
  }

  // In units of 2^20 bytes, shared libraries in full.
  double ResidentMegabytes() const {
    std::ifstream status("/proc/" + std::to_string(process.processId()) + "/status");
    for (std::string line; std::getline(status, line);) {
      // The kernel gives the value in units of 1024 bytes, and stod skips the blanks before it and
      // stops at the unit: "VmRSS:  204800 kB" gives 204800 / 1024 = 200.
      if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    throw std::runtime_error("the game has ended by itself");
  }

  // From just before the process was started until the probe's line was read.
  double milliseconds = 0;

 private:
  QProcess process;
};

Launch LaunchToMenu(const std::filesystem::path& dataDir,
                    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
  // The braces build the result in place, which is needed because a QProcess can be neither copied
  // nor moved.
  return {TEZ_GAME_PROGRAM, {"--data-dir", QString::fromStdString(dataDir)}, "startButton", environment};
}

// An X server of its own, on the first free display number, gone with this object.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    // Xvfb picks the number, and writes it to its standard output once it takes connections.
    server.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1200x24"});
    // One deadline for the whole wait, so output that arrives in pieces does not extend it.
    const auto deadline = Now() + kDisplayWait;
    // Only the newline shows that the number is complete; "9" could be the start of "99".
    while (!number.endsWith('\n')) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Now());
      if (left.count() <= 0 || !server.waitForReadyRead(int(left.count()))) {
        throw std::runtime_error("Xvfb did not come up: " + server.errorString().toStdString());
      }
      number += server.readAllStandardOutput();
    }
  }

  ~VirtualDisplay() {
    server.terminate();
    // Killed if it ignores the polite request for 10 seconds; the second wait then collects it.
    if (!server.waitForFinished(int(std::chrono::milliseconds(kDisplayWait).count()))) server.kill();
    server.waitForFinished();
  }

  // With "99\n" read, this is ":99".
  QString Name() const { return ":" + QString::fromLatin1(number).trimmed(); }

 private:
  QProcess server;
  QByteArray number;
};

}  // namespace

void MeasureStart(const std::filesystem::path& dataDir) {
  std::vector<double> bare;
  std::vector<double> game;
  // In turns, so that both meet the same load on the machine.
  for (int i = 0; i < kLaunches; ++i) {
    // The temporary is destroyed at the end of the statement, so this program has been told to
    // quit and waited for before the next one starts.
    bare.push_back(Launch(TEZ_BARE_PROGRAM, {}, {}).milliseconds);
    game.push_back(LaunchToMenu(dataDir).milliseconds);
  }
  // Medians, here the 8th of 15 sorted times, so a few slow launches do not shift the result. 600
  // ms against 400 ms gives 1.5.
  Report("start_ratio", Percentile(game, 50) / Percentile(bare, 50), "x");
  Report("start_menu_ms", Percentile(game, 50), "ms");
  Report("start_bare_ms", Percentile(bare, 50), "ms");
}

void MeasureVirtualDisplayMemory(const std::filesystem::path& dataDir) {
  // Declared before the game so that it is destroyed after it; otherwise the game would lose its
  // display while still running.
  const VirtualDisplay display;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("DISPLAY", display.Name());
  environment.insert("QT_QPA_PLATFORM", "xcb");
  // The renderer that the game chooses for itself.
  environment.remove("QT_QUICK_BACKEND");
  const Launch game = LaunchToMenu(dataDir, environment);
  // Lets the work of starting up die down before memory is read.
  std::this_thread::sleep_for(kSettling);
  Report("xvfb_rss_mb", game.ResidentMegabytes(), "MB");
  Report("xvfb_menu_ms", game.milliseconds, "ms");
}

void MeasureIdling(const std::filesystem::path& dataDir) {
  const Launch game = LaunchToMenu(dataDir);
  std::this_thread::sleep_for(kSettling);
  const Instant start = Now();
  // Only the difference to this reading counts, which leaves out the processor time spent on
  // starting.
  const Milliseconds before = game.CpuTime();
  std::this_thread::sleep_for(kIdling);
  // 200 ms of processor time over 10,000 ms is 2 percent. Threads add up, so several busy ones
  // could exceed 100.
  Report("idle_cpu_percent", 100 * (game.CpuTime() - before).count() / MillisecondsSince(start), "%");
}

}  // namespace tez
