#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace tez {

// A read of the recorder: how many samples it had then, and when the read returned, in seconds from a moment of the
// monotonic clock.
struct SinkRead {
  double samples;
  double seconds;
};

// The sink's clock on the monotonic one: sample n reached the sink `start + n * secondsPerSample` seconds after the
// reads' first moment, at the latest.
struct SinkClock {
  double start = 0;
  double secondsPerSample = 0;
};

// A read returns no sooner than its last sample reached the sink, and often later, when the recorder waited for a
// core; and a sink's sample clock runs at a rate of its own, a null sink's 80 to 210 ppm off the monotonic clock, or
// up to 20 ms in 100 s. Of the lines under every read, the one closest to them all (which meets two reads, on either
// side of their mean). The reads that came in the first one's go are passed over, and a slope more than 500 ppm off
// the nominal rate is not the clock's: then, and with a single read, the line keeps the nominal pace.
SinkClock FitUnder(const std::vector<SinkRead>& reads, double nominalRate);

// What reached the sink, one channel of it.
struct Recording {
  static constexpr int kRate = 44100;
  std::vector<float> samples;
  // When the first sample reached the sink, at the latest, and the sink's clock from there.
  std::chrono::steady_clock::time_point start;
  double secondsPerSample = 1.0 / kRate;

  // Where in the samples that moment of the monotonic clock falls.
  double SampleAt(std::chrono::steady_clock::time_point moment) const {
    return std::chrono::duration<double>(moment - start).count() / secondsPerSample;
  }
};

// A PulseAudio server of our own: its default configuration, in a runtime directory of its own, with a null sink as the
// default output. From its start this process and its children play there and nowhere else.
class PrivatePulse {
 public:
  static bool IsInstalled();
  // From now on this process and its children look for their sound server there, and only there.
  static void UseServerIn(const std::filesystem::path& runtime);

  // In its own runtime directory unless given one. Throws with the server's log when it does not start.
  explicit PrivatePulse(const std::filesystem::path& runtime = {});
  PrivatePulse(const PrivatePulse&) = delete;
  ~PrivatePulse();

  // Of what the sink plays from the moment this returns, until StopRecording. Both throw if the sink cannot be heard.
  void StartRecording();
  Recording StopRecording();

  // What `pactl` prints with these arguments.
  std::string Control(const QStringList& arguments) const;

 private:
  void Record(std::promise<void>& listening);

  QTemporaryDir ownRuntime;
  QString home;
  QProcess server;
  std::string address;
  std::atomic<bool> isRecording = false;
  Recording recording;
  std::vector<SinkRead> reads;
  std::string failure;
  std::thread recorder;
};

}  // namespace tez
