#include "support/sound/SoundMatch.h"

#include <gmock/gmock.h>

#include "support/Sandbox.h"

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

}  // namespace
}  // namespace tez
