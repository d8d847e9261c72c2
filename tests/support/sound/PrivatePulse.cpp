#include "support/sound/PrivatePulse.h"

#include <pulse/error.h>
#include <pulse/simple.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <algorithm>
#include <array>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <span>
#include <stdexcept>
#include <thread>

namespace tez {
namespace {

using std::chrono_literals::operator""ms;

constexpr char kSink[] = "tezmind_probe";
constexpr int kBlock = Recording::kRate / 200;  // 5 ms

}  // namespace

SinkClock FitUnder(const std::vector<SinkRead>& reads, double nominalRate) {
  const SinkClock nominal{.start = 0, .secondsPerSample = 1 / nominalRate};
  // What the monitor held when the recording began comes in the first read's go, rendered ahead of its time.
  constexpr double kOneGo = 0.001;
  auto first =
      std::ranges::find_if(reads, [&](const SinkRead& read) { return read.seconds > reads[0].seconds + kOneGo; });
  if (first == reads.end()) first = reads.begin();
  const std::span<const SinkRead> waited(first, reads.end());
  if (waited.empty()) return nominal;
  // The lower hull, left to right.
  std::vector<SinkRead> hull;
  const auto isNotBelow = [](const SinkRead& a, const SinkRead& b, const SinkRead& c) {
    return (b.samples - a.samples) * (c.seconds - a.seconds) - (b.seconds - a.seconds) * (c.samples - a.samples) <= 0;
  };
  double meanSamples = 0;
  for (const SinkRead& read : waited) {
    meanSamples += read.samples / double(waited.size());
    while (hull.size() >= 2 && isNotBelow(hull[hull.size() - 2], hull.back(), read)) hull.pop_back();
    hull.push_back(read);
  }
  const auto under = [&](double secondsPerSample) {
    double start = std::numeric_limits<double>::infinity();
    for (const SinkRead& read : waited) start = std::min(start, read.seconds - read.samples * secondsPerSample);
    return SinkClock{.start = start, .secondsPerSample = secondsPerSample};
  };
  if (hull.size() == 1) return under(nominal.secondsPerSample);
  // The distance to every read, summed, is least for the line that is highest at their mean: the hull's edge there.
  std::size_t edge = 0;
  while (edge + 2 < hull.size() && hull[edge + 1].samples <= meanSamples) ++edge;
  const double slope = (hull[edge + 1].seconds - hull[edge].seconds) / (hull[edge + 1].samples - hull[edge].samples);
  // A sample clock is off by parts per million. Far more is the sink rendering further ahead at one time than at
  // another, as when a stream joins, which over a short recording tilts the line: the nominal pace is kept then.
  constexpr double kMostOff = 500e-6;
  return under(std::abs(slope * nominalRate - 1) > kMostOff ? nominal.secondsPerSample : slope);
}

bool PrivatePulse::IsInstalled() {
  return !QStandardPaths::findExecutable("pulseaudio").isEmpty() && !QStandardPaths::findExecutable("pactl").isEmpty();
}

void PrivatePulse::UseServerIn(const std::filesystem::path& runtime) {
  const std::string address = "unix:" + (runtime / "pulse/native").string();
  // Once set, it stays the same: a speaker's thread may be reading it.
  if (const char* current = std::getenv("PULSE_SERVER"); current && current == address) return;
  setenv("PULSE_SERVER", address.c_str(), 1);
  setenv("PULSE_COOKIE", (runtime / ".config/pulse/cookie").c_str(), 1);
}

PrivatePulse::PrivatePulse(const std::filesystem::path& runtime)
    : home(runtime.empty() ? ownRuntime.path() : QString::fromStdString(runtime.string())) {
  if (runtime.empty() && !ownRuntime.isValid()) {
    throw std::runtime_error("no runtime directory: " + ownRuntime.errorString().toStdString());
  }
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_RUNTIME_DIR", home);
  environment.insert("HOME", home);
  environment.remove("PULSE_SERVER");
  server.setProcessEnvironment(environment);
  server.setProcessChannelMode(QProcess::MergedChannels);
  // The null sink comes before the rest, so that it is the default from the first moment that a client can connect.
  QFile script(home + "/default.pa");
  if (!script.open(QIODevice::WriteOnly) ||
      script.write(QString("load-module module-null-sink sink_name=%1 rate=%2\n.include /etc/pulse/default.pa\n")
                       .arg(kSink)
                       .arg(Recording::kRate)
                       .toUtf8()) < 0) {
    throw std::runtime_error("cannot write " + script.fileName().toStdString());
  }
  script.close();
  // A desktop's sound server runs in a session of its own, so the scheduler weighs it against other programs as one of
  // them rather than as a share of this one's; in a busy test run it would otherwise wait behind every other test for
  // a core, and cut what it plays. It ends with this process even if this one is killed.
  server.setChildProcessModifier([] {
    setsid();
    prctl(PR_SET_PDEATHSIG, SIGTERM);
  });
  // Run by root, as in a container, it only warns.
  server.start("pulseaudio",
               {"--daemonize=no", "--exit-idle-time=-1", "--log-target=stderr", "-n", "-F", script.fileName()});
  address = "unix:" + (home + "/pulse/native").toStdString();
  UseServerIn(home.toStdString());

  const QDeadlineTimer deadline(20'000);
  while (Control({"set-default-sink", kSink}) != "ok") {
    if (deadline.hasExpired() || server.state() == QProcess::NotRunning) {
      server.kill();
      server.waitForFinished();
      throw std::runtime_error("PulseAudio did not start:\n" + server.readAll().toStdString());
    }
    std::this_thread::sleep_for(100ms);
  }
}

PrivatePulse::~PrivatePulse() {
  isRecording = false;
  if (recorder.joinable()) recorder.join();
  server.terminate();
  if (!server.waitForFinished(5000)) {
    server.kill();
    server.waitForFinished();
  }
}

std::string PrivatePulse::Control(const QStringList& arguments) const {
  QProcess pactl;
  pactl.setProcessChannelMode(QProcess::MergedChannels);
  pactl.start("pactl", QStringList{"--server", QString::fromStdString(address)} + arguments);
  if (!pactl.waitForFinished(10'000)) {
    pactl.kill();
    pactl.waitForFinished();
    return "pactl hangs";
  }
  const std::string output = pactl.readAll().trimmed().toStdString();
  return pactl.exitCode() == 0 && output.empty() ? "ok" : output;
}

void PrivatePulse::StartRecording() {
  recording = {};
  reads.clear();
  isRecording = true;
  std::promise<void> listening;
  std::future<void> isListening = listening.get_future();
  recorder = std::thread([this, &listening] { Record(listening); });
  isListening.wait();
  if (!failure.empty()) StopRecording();
}

Recording PrivatePulse::StopRecording() {
  isRecording = false;
  recorder.join();
  if (!failure.empty()) throw std::runtime_error(failure);
  if (!reads.empty()) {
    const SinkClock clock = FitUnder(reads, Recording::kRate);
    recording.start += std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(clock.start));
    recording.secondsPerSample = clock.secondsPerSample;
  }
  return std::move(recording);
}

void PrivatePulse::Record(std::promise<void>& listening) {
  const pa_sample_spec format{.format = PA_SAMPLE_S16LE, .rate = Recording::kRate, .channels = 2};
  pa_buffer_attr buffer{};
  buffer.maxlength = std::uint32_t(-1);
  buffer.fragsize = kBlock * 4;
  int error = 0;
  pa_simple* stream =
      pa_simple_new(address.c_str(), "tezmind-tests", PA_STREAM_RECORD, (std::string(kSink) + ".monitor").c_str(),
                    "Recording", &format, nullptr, &buffer, &error);
  if (!stream) {
    failure = std::string("cannot record the sink: ") + pa_strerror(error);
    listening.set_value();
    return;
  }
  std::array<std::int16_t, kBlock * 2> block{};
  // A sink that nobody used renders as far ahead as it may when it wakes, up to 2 s, and streams wait for that before
  // their first sample. The recording has begun once its first block is in.
  for (bool isListening = false; isRecording; isListening = true) {
    const bool isRead = pa_simple_read(stream, block.data(), sizeof block, &error) >= 0;
    if (!isRead) failure = std::string("the recording broke off: ") + pa_strerror(error);
    if (!isListening) listening.set_value();
    if (!isRead) break;
    const auto now = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < block.size(); i += 2) recording.samples.push_back(block[i] / 32768.0f);
    if (reads.empty()) recording.start = now;
    reads.push_back({double(recording.samples.size()), std::chrono::duration<double>(now - recording.start).count()});
  }
  pa_simple_free(stream);
}

}  // namespace tez
