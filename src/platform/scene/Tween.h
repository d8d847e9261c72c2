#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/Drawable.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"

namespace tez {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InQuart, OutQuart, InOutQuart, OutBack, OutElastic };

// A change of one or more numbers over game time, from whatever they are when it starts. Nothing happens until it is
// played or added to a tween. When it starts it takes its numbers over from any motion that is still changing them.
struct [[nodiscard]] Motion {
  struct Channel {
    float* value;
    float to;
  };

  Motion Eased(Ease curve) &&;
  // For numbers that mirror something else, such as a widget.
  Motion OnUpdate(std::function<void()> action) &&;

  // The owner of the numbers: when it dies the motion stops.
  Weak<const Lifetime> target;
  std::vector<Channel> channels;
  float seconds = 0;
  Ease ease = Ease::OutQuad;
  std::function<void()> updated;
};

Motion MoveTo(SceneObject& object, Vec2 position, float seconds);
Motion MoveXTo(SceneObject& object, float x, float seconds);
Motion MoveYTo(SceneObject& object, float y, float seconds);
Motion ScaleTo(SceneObject& object, float scale, float seconds);
Motion ScaleTo(Drawable& drawable, Vec2 scale, float seconds);
Motion RotateTo(SceneObject& object, float degrees, float seconds);
Motion FadeTo(Drawable& drawable, float alpha, float seconds);
// Changes the colour and leaves the alpha alone.
Motion ColorTo(Drawable& drawable, Color color, float seconds);
// `value` must live as long as `owner`.
Motion Animate(const Lifetime& owner, float& value, float to, float seconds);

// A handle on a running timeline of motions and callbacks. Build it in the frame in which it was made.
class Tween {
 public:
  Tween() = default;

  // Adds to the end.
  Tween Append(Motion motion) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(std::function<void()> action) const;
  // Starts together with what was appended last.
  Tween Join(Motion motion) const;
  Tween Insert(float atSeconds, Motion motion) const;

  Tween SetDelay(float seconds) const;
  Tween OnComplete(std::function<void()> action) const;

  // Stops where it is. A killed tween runs no further callback, not even within this frame.
  void Kill() const;
  bool IsPlaying() const;
  // Without the delay.
  float Duration() const;

  // A routine that awaits a tween continues when it completes or is killed.
  Until operator co_await() const;

 private:
  friend class TweenPlayer;
  struct Timeline;

  std::shared_ptr<Timeline> timeline;
};

// An empty timeline that ends with its owner.
Tween Sequence(const Lifetime& owner);
Tween Play(Motion motion);
// Kills every tween that holds a motion of the target. An object's moves and its drawables' fades have different
// targets.
void KillTweens(const Lifetime& target);

// Advances the tweens once per frame, oldest first.
class TweenPlayer {
 public:
  Tween Add(const Lifetime& owner);
  void Kill(const Lifetime& target);
  bool IsBusy() const { return !tweens.empty(); }

  // Tweens made after BeginFrame start with the next frame.
  void BeginFrame() { dueCount = tweens.size(); }
  void Step();

 private:
  void Advance(Tween::Timeline& timeline, float seconds);
  void TakeOver(const Motion& starting);

  std::vector<Tween> tweens;
  std::size_t dueCount = 0;
};

}  // namespace tez
