/*
 * Changes numbers over time: free functions build motions, a Tween handle lays them out with
 * callbacks on a Timeline, and TweenPlayer moves the timelines on. Sequence registers a timeline
 * with the player; BeginFrame fixes how many are due, and Step advances these, then drops those
 * that are over or have lost their owner. Advance goes through the tracks in the order in which
 * they were added, not by start time. Handles and player share the Timeline, so a Kill through one
 * copy holds for the others.
 */
#include "platform/scene/Tween.h"

#include <QEasingCurve>
#include <algorithm>
#include <array>
#include <list>

#include "platform/scene/Engine.h"

namespace tez {
namespace {

// Sums of frame times fall a hair short of the round figures that they stand for.
constexpr double kRoundingSlack = 1e-5;

float Eased(Ease ease, double progress) {
  // Indexed by the value of the Ease, so the order must match the enum: OutQuad is 2 and picks the
  // third curve. OutBack and OutElastic pass 1 on the way, so a number may overshoot its goal
  // before it settles.
  static const std::array<QEasingCurve, 10> kCurves = {
      QEasingCurve::Linear,   QEasingCurve::InQuad,    QEasingCurve::OutQuad,  QEasingCurve::InOutQuad,
      QEasingCurve::OutCubic, QEasingCurve::InQuart,   QEasingCurve::OutQuart, QEasingCurve::InOutQuart,
      QEasingCurve::OutBack,  QEasingCurve::OutElastic};
  return static_cast<float>(kCurves[static_cast<int>(ease)].valueForProgress(progress));
}

}  // namespace

struct Tween::Timeline {
  // A motion or, without one, a callback.
  struct Track {
    enum class Phase { Waiting, Running, Done };

    double start = 0;
    Motion motion;
    std::function<void()> callback;
    Phase phase = Phase::Waiting;
    std::vector<float> from;

    // `time` counts from the end of the delay. With start 1, 2 seconds and OutQuad from 10 to 20,
    // time 2 is half way, the curve gives 0.75 and the number becomes 17.5; from time 3 on it is
    // exactly 20.
    void Apply(double time) {
      // A motion of zero seconds, or the empty one of a callback track, is finished at its first
      // call, so the division below never meets a zero.
      const bool finished = time + kRoundingSlack >= start + motion.seconds;
      if (finished) phase = Phase::Done;
      if (!motion.target) return;
      const float progress = finished ? 1 : Eased(motion.ease, (time - start) / motion.seconds);
      for (std::size_t i = 0; i < from.size(); ++i) {
        const auto [value, to] = motion.channels[i];
        // Null once another motion has taken the number over. The channel stays in place, because
        // `from` shares its index.
        if (value) *value = finished ? to : from[i] + (to - from[i]) * progress;
      }
      if (motion.updated) motion.updated();
    }
  };

  // A dead owner ends the timeline as Kill does, and `completed` is not called in either case.
  bool IsPlaying() const { return !over && owner; }

  Weak<const Lifetime> owner;
  // A list, so that a callback may add tracks to its own timeline while Advance holds a reference
  // to one.
  std::list<Track> tracks;
  std::function<void()> completed;
  double delay = 0;
  double duration = 0;
  double lastAppendedAt = 0;
  double elapsed = 0;
  bool over = false;
};

Motion Motion::Eased(Ease curve) && {
  ease = curve;
  return std::move(*this);
}

Motion Motion::OnUpdate(std::function<void()> action) && {
  updated = std::move(action);
  return std::move(*this);
}

Motion MoveTo(SceneObject& object, Vec2 position, float seconds) {
  return {object, {{&object.position.x, position.x}, {&object.position.y, position.y}}, seconds};
}

Motion MoveXTo(SceneObject& object, float x, float seconds) { return {object, {{&object.position.x, x}}, seconds}; }

Motion MoveYTo(SceneObject& object, float y, float seconds) { return {object, {{&object.position.y, y}}, seconds}; }

Motion ScaleTo(SceneObject& object, float scale, float seconds) {
  return {object, {{&object.scale.x, scale}, {&object.scale.y, scale}}, seconds};
}

Motion ScaleTo(Drawable& drawable, Vec2 scale, float seconds) {
  return {drawable, {{&drawable.scale.x, scale.x}, {&drawable.scale.y, scale.y}}, seconds};
}

Motion RotateTo(SceneObject& object, float degrees, float seconds) {
  return {object, {{&object.rotation, degrees}}, seconds};
}

Motion FadeTo(Drawable& drawable, float alpha, float seconds) {
  return {drawable, {{&drawable.color.a, alpha}}, seconds};
}

Motion ColorTo(Drawable& drawable, Color color, float seconds) {
  Color& own = drawable.color;
  return {drawable, {{&own.r, color.r}, {&own.g, color.g}, {&own.b, color.b}}, seconds};
}

Motion Animate(const Lifetime& owner, float& value, float to, float seconds) {
  return {owner, {{&value, to}}, seconds};
}

// After Append of 0.5 s and Join of 0.8 s, both at 0, the duration is 0.8, and the next Append
// starts there.
Tween Tween::Append(Motion motion) const {
  timeline->lastAppendedAt = timeline->duration;
  return Join(std::move(motion));
}

// The interval counts as the thing appended last, so a Join after it starts with the interval, not
// behind it.
Tween Tween::AppendInterval(float seconds) const {
  timeline->lastAppendedAt = timeline->duration;
  timeline->duration += seconds;
  return *this;
}

Tween Tween::AppendCallback(std::function<void()> action) const {
  timeline->lastAppendedAt = timeline->duration;
  timeline->tracks.push_back({.start = timeline->duration, .callback = std::move(action)});
  return *this;
}

Tween Tween::Join(Motion motion) const {
  timeline->duration = std::max(timeline->duration, timeline->lastAppendedAt + motion.seconds);
  timeline->tracks.push_back({.start = timeline->lastAppendedAt, .motion = std::move(motion)});
  return *this;
}

// Leaves `lastAppendedAt` alone, but may lengthen the timeline and so push back the next Append.
Tween Tween::Insert(float atSeconds, Motion motion) const {
  timeline->duration = std::max(timeline->duration, double{atSeconds} + motion.seconds);
  timeline->tracks.push_back({.start = atSeconds, .motion = std::move(motion)});
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  timeline->delay = seconds;
  return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
  timeline->completed = std::move(action);
  return *this;
}

void Tween::Kill() const {
  if (timeline) timeline->over = true;
}

bool Tween::IsPlaying() const { return timeline && timeline->IsPlaying(); }

float Tween::Duration() const { return timeline ? static_cast<float>(timeline->duration) : 0; }

Until Tween::operator co_await() const {
  return Until([tween = *this] { return !tween.IsPlaying(); });
}

Tween Sequence(const Lifetime& owner) { return Global<TweenPlayer>().Add(owner); }

Tween Play(Motion motion) {
  // With the target gone the caller still gets a valid tween: an empty one, which completes when
  // it is first advanced.
  if (!motion.target) return Sequence(Engine::Current().Root());
  const Tween tween = Sequence(*motion.target);
  return tween.Append(std::move(motion));
}

void KillTweens(const Lifetime& target) { Global<TweenPlayer>().Kill(target); }

Tween TweenPlayer::Add(const Lifetime& owner) {
  Tween tween;
  tween.timeline = std::make_shared<Tween::Timeline>();
  tween.timeline->owner = owner;
  tweens.push_back(tween);
  return tween;
}

void TweenPlayer::Kill(const Lifetime& target) {
  // Compares the targets of the motions, not the tween's owner. One match, even a finished track,
  // kills the whole tween.
  const auto changesTarget = [&](const auto& track) { return track.motion.target.Get() == &target; };
  for (const Tween& tween : tweens) {
    if (std::ranges::any_of(tween.timeline->tracks, changesTarget)) tween.Kill();
  }
}

void TweenPlayer::Step() {
  const Clock& clock = Engine::Current().clock;
  // Goes by index because a callback may add tweens and reallocate the vector; those lie beyond
  // `dueCount`. The time scale is read again for each tween, so a callback that sets it to zero
  // holds back the rest.
  for (std::size_t i = 0; i < dueCount && clock.timeScale > 0; ++i) Advance(*tweens[i].timeline, clock.DeltaTime());
  std::erase_if(tweens, [](const Tween& tween) { return !tween.IsPlaying(); });
  dueCount = 0;
}

void TweenPlayer::Advance(Tween::Timeline& timeline, float seconds) {
  using Phase = Tween::Timeline::Track::Phase;
  timeline.elapsed += seconds;
  const double time = timeline.elapsed - timeline.delay;

  for (auto& track : timeline.tracks) {
    if (!timeline.IsPlaying()) return;
    if (track.phase == Phase::Done || time + kRoundingSlack < track.start) continue;
    if (track.phase == Phase::Waiting && track.motion.target) {
      // Must come before the phase turns to Running, or TakeOver would find this very track and
      // clear its channels.
      TakeOver(track.motion);
      for (const auto& channel : track.motion.channels) track.from.push_back(*channel.value);
    }
    track.phase = Phase::Running;
    track.Apply(time);
    if (track.callback) track.callback();
  }

  if (!timeline.IsPlaying() || time + kRoundingSlack < timeline.duration) return;
  timeline.over = true;
  // Moved out first, so that what the callback captured is released after the call; a captured
  // handle would otherwise keep its own timeline alive.
  if (const auto completed = std::exchange(timeline.completed, nullptr)) completed();
}

// Works number by number: when MoveXTo starts during a MoveTo of the same object, the older motion
// loses x and goes on with y. Waiting tracks are left alone, since they take over in their turn
// when they start.
void TweenPlayer::TakeOver(const Motion& starting) {
  const Lifetime* target = starting.target.Get();
  for (const Tween& tween : tweens) {
    for (auto& track : tween.timeline->tracks) {
      if (track.phase != Tween::Timeline::Track::Phase::Running || track.motion.target.Get() != target) continue;
      for (Motion::Channel& channel : track.motion.channels) {
        const auto same = [&](const Motion::Channel& other) { return other.value == channel.value; };
        if (std::ranges::any_of(starting.channels, same)) channel.value = nullptr;
      }
    }
  }
}

}  // namespace tez
