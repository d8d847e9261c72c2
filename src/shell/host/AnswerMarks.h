#pragma once

#include <vector>

#include "platform/ui/Widgets.h"

namespace tez {

// The verdict on each answer: a sound, a big mark, a dot in the row of ten, and for a wrong one a shake of the camera.
class AnswerMarks final : public Lifetime {
 public:
  AnswerMarks(const Widget& display, float soundDelay);

  // `question` counts from 1.
  void Show(int question, bool isCorrect);
  // Empties the dots and ends whatever is still moving.
  void Reset();

 private:
  void PlaySound(const char* sound);
  void FlashMark(const Widget& mark);
  void ShakeCamera();
  void FillDot(const ImageWidget& dot, bool isCorrect);

  float soundDelay;
  Widget correct;
  Widget wrong;
  std::vector<ImageWidget> questionDots;
  std::vector<Tween> tweens;
};

}  // namespace tez
