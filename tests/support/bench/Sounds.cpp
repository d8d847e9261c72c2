#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <array>
#include <optional>
#include <random>
#include <ranges>
#include <thread>

#include "platform/device/Audio.h"
#include "platform/scene/Engine.h"
#include "platform/sound/SoundDevice.h"
#include "platform/sound/Speaker.h"
#include "support/bench/Figures.h"
#include "support/bench/Measurements.h"
#include "support/sound/PrivatePulse.h"
#include "support/sound/SoundMatch.h"

namespace tez {
namespace {

using std::chrono_literals::operator""ms;
using std::chrono_literals::operator""s;

constexpr int kEffects = 200;
// The latest that a sound may come and still be found. Much later is as good as missing to a player.
constexpr double kLatestMs = 250;

struct Request {
  std::string sound;
  Instant asked;
};

// Keeps every core busy, in processes of their own, each in a session of its own as other programs are: the kernel
// shares the cores out among sessions (or a desktop's groups) first, so a nice value counts only within its own. Each
// stops by itself when its time is up, or when the benchmark ends without stopping them.
class BusyCores {
 public:
  explicit BusyCores(std::chrono::seconds bound) {
    const Instant deadline = Now() + bound;
    const pid_t parent = getpid();
    for (unsigned core = 0; core < std::max(1u, std::thread::hardware_concurrency()); ++core) {
      const pid_t child = fork();
      if (child == 0) {
        setsid();
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(0);
        while (Now() < deadline) {
        }
        _exit(0);
      }
      if (child > 0) children.push_back(child);
    }
  }
  BusyCores(const BusyCores&) = delete;
  ~BusyCores() {
    for (const pid_t child : children) kill(child, SIGKILL);
    for (const pid_t child : children) waitpid(child, nullptr, 0);
  }

 private:
  std::vector<pid_t> children;
};

// At random moments: now one sound, now a burst of a few different ones at once, as a click and an answer's sound come
// in one frame. Each burst has died away before the next, so that the recording tells which sound is which.
std::vector<std::vector<Request>> Fire(const std::map<std::string, Samples>& files) {
  std::vector<std::string> names;
  for (const auto& [name, samples] : files) names.push_back(name);
  std::minstd_rand random(7);
  const auto draw = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
  std::vector<std::vector<Request>> bursts;
  for (int fired = 0; fired < kEffects;) {
    // Of different sounds, and no louder together than full scale, which no mixer can play whole.
    std::vector<std::string> shuffled = names;
    std::ranges::shuffle(shuffled, random);
    const int size = std::min(draw(0, 1) == 0 ? draw(2, 4) : 1, kEffects - fired);
    std::vector<std::string> burst;
    float loudness = 0;
    for (const std::string& sound : shuffled) {
      const float peak = std::ranges::max(files.at(sound), {}, [](float x) { return std::abs(x); });
      if (std::ssize(burst) == size || loudness + std::abs(peak) > 1) continue;
      burst.push_back(sound);
      loudness += std::abs(peak);
    }
    bursts.emplace_back();
    std::size_t longest = 0;
    for (const std::string& sound : burst) {
      bursts.back().push_back({sound, Now()});
      Audio::Instance().Play(sound);
      longest = std::max(longest, files.at(sound).size());
      ++fired;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(longest * 1000 / Recording::kRate + draw(150, 400)));
  }
  std::this_thread::sleep_for(1s);
  return bursts;
}

struct Figures {
  std::vector<double> latencies;
  int incomplete = 0;
  // From the speaker's making to its output's opening, where that is measured.
  double openMs = 1e9;
  // How far the sink's sample clock ran off the monotonic clock, in parts per million, and what a single offset would
  // have made of the recording's last moment.
  double clockPpm = 0;
  double clockDriftMs = 0;
};

// Each burst in the stretch of sound that follows its first request.
Figures Compare(const Recording& recording, const std::vector<std::vector<Request>>& bursts) {
  const std::map<std::string, Samples> files = ReadSoundFiles();
  const auto rate = double(Recording::kRate);
  const auto sampleOf = [&](Instant moment) { return recording.SampleAt(moment); };
  const std::vector<Stretch> stretches = SplitAtSilence(recording.samples, Recording::kRate / 20);
  Samples rest = recording.samples;
  Figures figures;
  figures.clockPpm = (recording.secondsPerSample * rate - 1) * 1e6;
  figures.clockDriftMs = figures.clockPpm * 1e-6 * double(recording.samples.size()) / rate * 1000;
  for (std::vector<Request> burst : bursts) {
    const double first = sampleOf(burst.front().asked);
    const auto stretch = std::ranges::find_if(stretches, [&](const Stretch& s) { return s.end > first; });
    if (stretch == stretches.end() || stretch->begin > first + kLatestMs / 1000 * rate) {
      figures.incomplete += int(burst.size());
      continue;
    }
    std::vector<const Samples*> sounds;
    for (const Request& request : burst) sounds.push_back(&files.at(request.sound));
    const std::vector<Match> matches = FitBurst(rest, sounds, stretch->begin, SoundDevice::kFrames);
    for (std::size_t i = 0; i < burst.size(); ++i) {
      if (!IsWhole(rest, files.at(burst[i].sound), matches[i])) {
        ++figures.incomplete;
        continue;
      }
      figures.latencies.push_back((matches[i].start - sampleOf(burst[i].asked)) * recording.secondsPerSample * 1000);
    }
  }
  return figures;
}

Figures Measure(PrivatePulse& pulse) {
  pulse.StartRecording();
  const std::vector<std::vector<Request>> bursts = Fire(ReadSoundFiles());
  return Compare(pulse.StopRecording(), bursts);
}

// As the game's countdown plays them, from the moment its start is tapped.
constexpr std::array kTicks = {750ms, 1500ms, 2250ms};

// A game started as soon as the speaker is made, which the game does when its menu shows: its countdown, from the
// speaker's first moment. Should the output not be open by the first tick, that tick is missing.
Figures MeasureFirstCountdown(PrivatePulse& pulse, std::optional<Speaker>& speaker) {
  pulse.StartRecording();
  const Instant launch = Now();
  speaker.emplace();
  double openMs = 1e9;
  std::vector<std::vector<Request>> ticks;
  for (const auto tick : kTicks) {
    for (; Now() < launch + tick; std::this_thread::sleep_for(1ms)) {
      if (openMs == 1e9 && speaker->IsOpen()) openMs = MillisecondsSince(launch);
    }
    ticks.push_back({{"countdown", Now()}});
    Audio::Instance().Play("countdown");
  }
  std::this_thread::sleep_for(1s);
  Figures figures = Compare(pulse.StopRecording(), ticks);
  figures.openMs = openMs;
  return figures;
}

}  // namespace

void MeasureSound(const std::filesystem::path& dataDir) {
  int count = 1;
  char name[] = "tezmind";
  char* arguments[] = {name, nullptr};
  const QGuiApplication application(count, arguments);
  PrivatePulse pulse;
  const Engine engine({.dataDir = dataDir});
  std::optional<Speaker> speaker;
  const Figures first = MeasureFirstCountdown(pulse, speaker);
  for (const Instant deadline = Now() + 20s; !speaker->IsOpen();) {
    if (Now() > deadline) throw std::runtime_error("the speaker did not open");
    std::this_thread::sleep_for(10ms);
  }
  const Figures idle = Measure(pulse);
  Figures busy;
  {
    const BusyCores cores(std::chrono::seconds(300));
    busy = Measure(pulse);
  }
  const auto worst = [](const Figures& figures, int percent) {
    return figures.latencies.empty() ? 1e9 : Percentile(figures.latencies, percent);
  };
  Report("sound_latency_ms", std::max({worst(first, 100), worst(idle, 99), worst(busy, 99)}), "ms");
  Report("sound_incomplete", std::max({first.incomplete, idle.incomplete, busy.incomplete}), "of 200");
  Report("sound_first_countdown_ms", first.incomplete > 0 ? 1e9 : worst(first, 100), "ms, the latest of three");
  Report("sound_latency_idle_ms", worst(idle, 99), "ms");
  Report("sound_latency_busy_ms", worst(busy, 99), "ms");
  Report("sound_latency_busy_median_ms", worst(busy, 50), "ms");
  Report("sound_open_ms", first.openMs, "ms");
  Report("sound_incomplete_idle", idle.incomplete, "of 200");
  Report("sound_incomplete_busy", busy.incomplete, "of 200");
  // Fitted under the recorder's reads, and taken out of every latency above.
  Report("sound_sink_clock_idle_ppm", idle.clockPpm, "ppm off the monotonic clock");
  Report("sound_sink_clock_busy_ppm", busy.clockPpm, "ppm off the monotonic clock");
  Report("sound_sink_drift_idle_ms", idle.clockDriftMs, "ms by the end of the recording");
}

}  // namespace tez
