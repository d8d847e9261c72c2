#include "support/sound/SoundMatch.h"

#include <gmock/gmock.h>

#include <random>
#include <span>

#include "support/Sandbox.h"
#include "support/sound/PrivatePulse.h"

namespace tez {
namespace {

// A click on an answer's sound, as a game plays them, and what may go wrong on the way to the speaker.
TEST(SoundMatch, TellsAWholeSoundFromOneCutShortMissingOrQuiet) {
  const Sandbox sandbox;
  const auto files = ReadSoundFiles();
  const Samples& answer = files.at("correct");
  const Samples& click = files.at("click");
  struct Case {
    const char* what;
    double answerShare;  // of its length
    float answerGain;
    float clickGain;
    bool isAnswerWhole;
    bool isClickWhole;
  };
  const Case cases[] = {
      {"both whole", 1, 1, 1, true, true},
      {"answer cut short", 0.6, 1, 1, false, true},
      {"click missing", 1, 1, 0, true, false},
      {"answer at half loudness", 1, 0.5f, 1, false, true},
  };
  for (const Case& c : cases) {
    constexpr std::ptrdiff_t kAt = 5000;
    Samples recording(kAt + answer.size() + 5000);
    const auto kept = static_cast<std::ptrdiff_t>(std::ssize(answer) * c.answerShare);
    for (std::ptrdiff_t i = 0; i < kept; ++i) recording[kAt + i] += c.answerGain * answer[i];
    for (std::size_t i = 0; i < click.size(); ++i) recording[kAt + i] += c.clickGain * click[i];

    Samples rest = recording;
    const std::vector<Stretch> heard = SplitAtSilence(recording, 4410);
    ASSERT_EQ(heard.size(), 1u) << c.what;
    std::vector<Match> matches = {TakeOut(rest, answer, heard[0].begin - 8, heard[0].begin + 2000),
                                  TakeOut(rest, click, heard[0].begin - 8, heard[0].begin + 2000)};
    FitTogether(rest, {&answer, &click}, matches);
    const Match& answerMatch = matches[0];
    const Match& clickMatch = matches[1];
    EXPECT_EQ(answerMatch.start, kAt) << c.what;
    EXPECT_EQ(IsWhole(rest, answer, answerMatch), c.isAnswerWhole) << c.what;
    EXPECT_EQ(IsWhole(rest, click, clickMatch), c.isClickWhole) << c.what;
  }
}

// Three sounds asked for in one frame, as the bench fires them: a tap and a tone over a quiet click, which a fit of one
// sound at a time misreads. A buffer of the mixer may begin among them, and one may come cut short or not at all.
TEST(SoundMatch, FindsEachSoundOfABurstInTheirMix) {
  const Sandbox sandbox;
  const auto files = ReadSoundFiles();
  const std::vector<const Samples*> sounds = {&files.at("tap0"), &files.at("precorrect1"), &files.at("click")};
  constexpr std::ptrdiff_t kBuffer = 1024;
  struct Case {
    const char* what;
    std::ptrdiff_t later[3];  // in buffers
    double share[3];          // of its length
    bool isWhole[3];
  };
  const Case cases[] = {
      {"all in one buffer", {0, 0, 0}, {1, 1, 1}, {true, true, true}},
      {"the click a buffer later", {0, 0, 1}, {1, 1, 1}, {true, true, true}},
      {"the tone two buffers later", {0, 2, 0}, {1, 1, 1}, {true, true, true}},
      {"the click missing", {0, 0, 0}, {1, 1, 0}, {true, true, false}},
      {"the tap missing", {0, 0, 0}, {0, 1, 1}, {false, true, true}},
      {"the click cut short", {0, 0, 0}, {1, 1, 0.4}, {true, true, false}},
      // Under what is missing of the tone, a tap that came whole cannot be told from one cut with it: both count.
      {"the tone cut short", {0, 0, 0}, {1, 0.5, 1}, {false, false, true}},
  };
  for (const Case& c : cases) {
    constexpr std::ptrdiff_t kAt = 10'000;
    Samples recording(kAt + 40'000);
    for (std::size_t s = 0; s < sounds.size(); ++s) {
      const auto kept = static_cast<std::ptrdiff_t>(std::ssize(*sounds[s]) * c.share[s]);
      for (std::ptrdiff_t i = 0; i < kept; ++i) recording[kAt + c.later[s] * kBuffer + i] += (*sounds[s])[i];
    }
    const std::vector<Stretch> heard = SplitAtSilence(recording, 2205);
    ASSERT_EQ(heard.size(), 1u) << c.what;
    Samples rest = recording;
    const std::vector<Match> matches = FitBurst(rest, sounds, heard[0].begin, kBuffer);
    for (std::size_t s = 0; s < sounds.size(); ++s) {
      if (c.share[s] > 0) {
        EXPECT_EQ(matches[s].start, kAt + c.later[s] * kBuffer) << c.what << ", sound " << s;
      }
      EXPECT_EQ(IsWhole(rest, *sounds[s], matches[s]), c.isWhole[s]) << c.what << ", sound " << s;
    }
  }
}

// A click and the answer's sound, asked for one after the other: when the game's thread waits for a core between the
// two, the answer starts some of the mixer's buffers after the click, more than fifty milliseconds later on a busy
// machine. Each is found wherever it starts in the stretch, and one cut short, missing or doubled still is not whole.
TEST(SoundMatch, FindsAnAnswerAnyNumberOfBuffersAfterItsClick) {
  const Sandbox sandbox;
  const auto files = ReadSoundFiles();
  const Samples& click = files.at("click");
  constexpr std::ptrdiff_t kBuffer = 512;
  struct Case {
    const char* what;
    const char* answer;
    int later;  // buffers
    double answerShare;
    // Buffers after the first, or -1.
    int secondClick;
    bool isClickWhole;
    bool isAnswerWhole;
  };
  const Case cases[] = {
      {"together", "correct", 0, 1, -1, true, true},
      {"a buffer apart", "wrong", 1, 1, -1, true, true},
      {"five buffers apart", "correct", 5, 1, -1, true, true},
      {"nine buffers apart", "wrong", 9, 1, -1, true, true},
      {"the answer cut short", "correct", 5, 0.6, -1, true, false},
      {"the answer missing", "wrong", 5, 0, -1, true, false},
      {"the click twice", "correct", 5, 1, 2, false, true},
  };
  for (const Case& c : cases) {
    const Samples& answer = files.at(c.answer);
    constexpr std::ptrdiff_t kAt = 5000;
    Samples recording(kAt + 10 * kBuffer + answer.size() + 5000);
    const auto kept = static_cast<std::ptrdiff_t>(std::ssize(answer) * c.answerShare);
    for (std::ptrdiff_t i = 0; i < kept; ++i) recording[kAt + c.later * kBuffer + i] += answer[i];
    for (const int clickAt : {0, c.secondClick}) {
      if (clickAt < 0) continue;
      for (std::size_t i = 0; i < click.size(); ++i) recording[kAt + clickAt * kBuffer + i] += click[i];
    }
    const std::vector<Stretch> heard = SplitAtSilence(recording, 4410);
    ASSERT_EQ(heard.size(), 1u) << c.what;
    Samples rest = recording;
    const std::vector<Match> matches = FitStretch(rest, {&click, &answer}, heard[0], kBuffer);
    EXPECT_EQ(matches[0].start, kAt) << c.what;
    if (c.answerShare == 1) {
      EXPECT_EQ(matches[1].start, kAt + c.later * kBuffer) << c.what;
    }
    EXPECT_EQ(IsWhole(rest, click, matches[0]), c.isClickWhole) << c.what;
    EXPECT_EQ(IsWhole(rest, answer, matches[1]), c.isAnswerWhole) << c.what;
  }
}

// A recorder that reads 5 ms blocks for 100 s from a sink whose clock runs 180 ppm slow, each read a little late, a few
// of them very late. Dated by a single offset, the last samples would be 18 ms off.
TEST(SinkClock, IsFittedUnderTheReadsWithTheSinksOwnRate) {
  constexpr double kRate = 44100;
  constexpr double kSecondsPerSample = (1 + 180e-6) / kRate;
  constexpr double kStart = 0.25;
  std::minstd_rand random(3);
  // What the monitor held at the start comes at once.
  std::vector<SinkRead> reads;
  for (int samples = 220; samples <= 1760; samples += 220) reads.push_back({double(samples), kStart + 0.001});
  for (int samples = 1980; samples < 100 * kRate; samples += 220) {
    const double late = std::uniform_real_distribution(0.0002, 0.002)(random) + (samples % 97'000 < 220 ? 0.05 : 0);
    reads.push_back({double(samples), kStart + samples * kSecondsPerSample + late});
  }
  const SinkClock clock = FitUnder(reads, kRate);
  for (const SinkRead& read : std::span(reads).subspan(8)) {
    ASSERT_GE(read.seconds, clock.start + read.samples * clock.secondsPerSample - 1e-9);
  }
  EXPECT_NEAR((clock.secondsPerSample * kRate - 1) * 1e6, 180, 10);
  for (const double samples : {0.0, 50 * kRate, 100 * kRate}) {
    EXPECT_NEAR(clock.start + samples * clock.secondsPerSample, kStart + samples * kSecondsPerSample, 0.0005)
        << samples;
  }

  // Over a few seconds, the sink rendering further ahead for a while is no drift.
  std::vector<SinkRead> shortly;
  for (int samples = 220; samples < 3 * kRate; samples += 220) {
    shortly.push_back({double(samples), kStart + samples / kRate + (samples < kRate ? 0.004 : 0.0005)});
  }
  const SinkClock few = FitUnder(shortly, kRate);
  EXPECT_DOUBLE_EQ(few.secondsPerSample, 1 / kRate);
  EXPECT_NEAR(few.start, kStart + 0.0005, 1e-9);

  const SinkClock one = FitUnder({{441, 1.01}}, kRate);
  EXPECT_DOUBLE_EQ(one.secondsPerSample, 1 / kRate);
  EXPECT_DOUBLE_EQ(one.start, 1);
}

}  // namespace
}  // namespace tez
