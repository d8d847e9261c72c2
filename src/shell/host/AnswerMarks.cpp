/*
 * Plays out the verdict on an answer as a sound and as tweens of the big mark, the camera and the
 * question's dot. Show starts them together, and the visible ones share a short delay. The tweens
 * are kept in a list, so that Reset can kill them and then put the resting state back by hand.
 */
#include "shell/host/AnswerMarks.h"

#include "core/CustomDebug.h"
#include "platform/device/Audio.h"
#include "platform/scene/Engine.h"

namespace tez {
namespace {

constexpr int kDotCount = 10;
constexpr float kDelay = 0.2f;

}  // namespace

AnswerMarks::AnswerMarks(const Widget& display, float soundDelay)
    : soundDelay(soundDelay), correct(display, "correct"), wrong(display, "wrong") {
  for (int i = 0; i < kDotCount; ++i) questionDots.emplace_back(display, "questionDot" + std::to_string(i));
}

void AnswerMarks::Show(int question, bool isCorrect) {
  CustomDebug::Log("Question #{} is {}.", question, isCorrect ? "CORRECT" : "WRONG");
  PlaySound(isCorrect ? "correct" : "wrong");
  FlashMark(isCorrect ? correct : wrong);
  if (!isCorrect) ShakeCamera();
  // Questions count from 1 and dots from 0, so question 10 fills the last dot. Question 11 still
  // gets its sound and mark, but no dot.
  if (question >= 1 && question <= kDotCount) FillDot(questionDots[question - 1], isCorrect);
}

void AnswerMarks::Reset() {
  // The kills come first, so that no tween writes over the resting values set below. A shake cut
  // short would also leave the camera off centre, hence the reset of its position.
  for (const Tween& tween : std::exchange(tweens, {})) tween.Kill();
  Engine::Current().cameraPosition = {};
  correct.SetOpacity(0);
  wrong.SetOpacity(0);
  for (const ImageWidget& dot : questionDots) dot.SetOpacity(0);
}

void AnswerMarks::PlaySound(const char* sound) {
  const auto play = [sound] { Audio::Instance().Play(sound); };
  if (soundDelay > 0) {
    tweens.push_back(Sequence(*this).AppendInterval(soundDelay).OnComplete(play));
  } else {
    play();
  }
}

void AnswerMarks::FlashMark(const Widget& mark) {
  tweens.push_back(Sequence(*this)
                       .SetDelay(kDelay)
                       .Append(FadeTo(mark, 1, 0.01f))
                       .AppendInterval(0.5f)
                       .Append(FadeTo(mark, 0, 0.2f)));
}

void AnswerMarks::ShakeCamera() {
  // The targets are worked out from x as it stands now: from 0 the camera goes to 0.4, across to
  // -0.4 and back to 0.
  float& x = Engine::Current().cameraPosition.x;
  tweens.push_back(Sequence(*this)
                       .SetDelay(kDelay)
                       .Append(Animate(*this, x, x + 0.4f, 0.075f))
                       .Append(Animate(*this, x, x - 0.4f, 0.15f))
                       .Append(Animate(*this, x, x, 0.075f)));
}

void AnswerMarks::FillDot(const ImageWidget& dot, bool isCorrect) {
  dot.SetSprite(isCorrect ? "mark_correct" : "mark_wrong");
  dot.SetScale(0.6f);
  tweens.push_back(Sequence(*this)
                       .SetDelay(kDelay)
                       .Append(FadeTo(dot, 1, 0.01f))
                       .Append(ScaleTo(dot, 1, 0.45f).Eased(Ease::OutElastic)));
}

}  // namespace tez
