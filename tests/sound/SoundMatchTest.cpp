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

}  // namespace
}  // namespace tez
