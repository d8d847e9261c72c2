/*
 * Runs a Speaker against a private PulseAudio server that starts late, goes away and comes back,
 * and records what reaches its sink. WaitUntilOpen follows the speaker's state across these
 * changes, and ExpectHeard plays a sound and looks for it in the recording.
 */
#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <thread>

#include "platform/device/Audio.h"
#include "platform/sound/Speaker.h"
#include "support/Sandbox.h"
#include "support/sound/PrivatePulse.h"
#include "support/sound/SoundMatch.h"

namespace tez {
namespace {

using std::chrono_literals::operator""ms;
using std::chrono_literals::operator""s;

// Polls every 50 ms and gives up after 30 s, so a speaker that never changes state fails the test
// instead of hanging it.
bool WaitUntilOpen(const Speaker& speaker, bool isOpen) {
  const QDeadlineTimer deadline(30'000);
  while (speaker.IsOpen() != isOpen) {
    if (deadline.hasExpired()) return false;
    std::this_thread::sleep_for(50ms);
  }
  return true;
}

// Plays the sound and tells whether it reached the sink whole.
void ExpectHeard(PrivatePulse& pulse, const std::string& name) {
  const Samples sound = ReadSoundFiles().at(name);
  pulse.StartRecording();
  Audio::Instance().Play(name);
  // The first sound on a stream that has just opened may wait for the stream to start.
  std::this_thread::sleep_for(3s);
  Samples rest = pulse.StopRecording().samples;
  const std::vector<Stretch> heard = SplitAtSilence(rest, 4410);
  ASSERT_EQ(heard.size(), 1u) << name;
  // The sound must begin within 8 samples of where the silence ends.
  const Match match = TakeOut(rest, sound, heard[0].begin - 8, heard[0].begin + 8);
  EXPECT_TRUE(IsWhole(rest, sound, match)) << name << ": gain " << match.gain << " at " << match.start - heard[0].begin
                                           << ", heard " << heard[0].end - heard[0].begin << " of " << sound.size();
}

TEST(Speaker, PlaysOnAnOutputThatCameAfterItAndAgainAfterTheOutputWentAndCameBack) {
  if (!PrivatePulse::IsInstalled()) GTEST_SKIP() << "PulseAudio is not installed";
  Speaker::SetEnvironment();
  const Sandbox sandbox;
  const ScratchDirectory runtime;
  // Both servers below use this directory, so the speaker can find the second where the first was.
  PrivatePulse::UseServerIn(runtime.path);
  const Speaker speaker;
  // Nothing to hear yet, and nothing goes wrong.
  Audio::Instance().Play("countdown");
  EXPECT_FALSE(speaker.IsOpen());
  {
    PrivatePulse pulse(runtime.path);
    ASSERT_TRUE(WaitUntilOpen(speaker, true));
    ExpectHeard(pulse, "countdown");
  }
  // The block's end destroyed the first server. Waiting for the close keeps the next wait from
  // passing on the old stream.
  ASSERT_TRUE(WaitUntilOpen(speaker, false));
  PrivatePulse pulse(runtime.path);
  ASSERT_TRUE(WaitUntilOpen(speaker, true));
  ExpectHeard(pulse, "correct");
}

}  // namespace
}  // namespace tez
