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

// What reached the sink, one channel of it.
struct Recording {
  static constexpr int kRate = 44100;
  std::vector<float> samples;
  // When the first sample reached the sink, at the latest. Sample n reached it kRate-th seconds later.
  std::chrono::steady_clock::time_point start;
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
  std::string failure;
  std::thread recorder;
};

}  // namespace tez
