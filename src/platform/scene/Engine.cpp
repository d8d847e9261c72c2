/*
 * Runs the application frame by frame on one thread, with Post as the way in from others. What
 * comes up during a frame is queued: posted actions, starting components and the next scene wait
 * for their step, and destroyed objects stay in the graveyard until the end. Globals are found by
 * index through the current engine, which frees them newest first.
 */
#include "platform/scene/Engine.h"

#include <cassert>
#include <random>

#include "platform/scene/EngineLog.h"
#include "platform/scene/Physics.h"
#include "platform/scene/Random.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Tween.h"

namespace tez {
namespace {

Engine* current = nullptr;

}  // namespace

std::size_t detail::NewGlobalIndex() {
  static std::size_t count = 0;
  return count++;
}

void* detail::FindGlobal(std::size_t index) {
  const auto& globals = Engine::Current().globalsByType;
  return index < globals.size() ? globals[index] : nullptr;
}

void detail::StoreGlobal(std::size_t index, std::shared_ptr<void> object) {
  Engine& engine = Engine::Current();
  if (index >= engine.globalsByType.size()) engine.globalsByType.resize(index + 1);
  // A plain pointer for quick lookup; globalsInOrder owns the object and remembers its age.
  engine.globalsByType[index] = object.get();
  engine.globalsInOrder.emplace_back(index, std::move(object));
}

Engine::Engine(const Options& options) : dataDir(options.dataDir), clock(options.steppedFrom) {
  assert(!current && "one engine at a time");
  current = this;
  Random::Seed(options.seed ? *options.seed : std::random_device()());
}

Engine::~Engine() {
  // The scene goes first, then the managers that it may still call, newest first.
  scene->Destroy();
  while (!root.Children().empty()) root.Children().back()->Destroy();
  Global<RoutineScheduler>().DropFinished();
  graveyard.clear();
  while (!globalsInOrder.empty()) {
    // Taken off the list before it dies, so a global that its destructor creates is appended and
    // freed by a later turn. The index is cleared only afterwards, so the object can still be
    // found meanwhile.
    auto [index, object] = std::move(globalsInOrder.back());
    globalsInOrder.pop_back();
    object.reset();
    globalsByType[index] = nullptr;
  }
  current = nullptr;
}

Engine& Engine::Current() {
  assert(current && "no engine is running");
  return *current;
}

bool Engine::Exists() { return current != nullptr; }

void Engine::RunFrame() {
  auto& routines = Global<RoutineScheduler>();
  auto& tweens = Global<TweenPlayer>();
  clock.BeginFrame();
  routines.BeginFrame();
  tweens.BeginFrame();

  RunPosted();
  RingAlarms();
  StartAndUpdateComponents();
  Global<Physics>().Step(clock.DeltaTime());
  tweens.Step();
  routines.Step();

  // After the steps, so that none of them sees the scene change midway; the new components Start
  // in the next frame.
  if (nextScene) SwitchScene();
  routines.DropFinished();
  graveyard.clear();
  frameEnded.Emit();
}

bool Engine::IsBusy() {
  if (const std::scoped_lock lock(postedMutex); !posted.empty()) return true;
  if (nextScene || !starting.empty()) return true;
  return clock.timeScale > 0 && (!updating.empty() || Global<RoutineScheduler>().IsBusy() ||
                                 Global<TweenPlayer>().IsBusy() || Global<Physics>().IsBusy());
}

void Engine::Post(std::function<void()> action) {
  const std::scoped_lock lock(postedMutex);
  posted.push_back(std::move(action));
  // Called under the lock, which is not recursive: a waker must not call Post or SetWaker.
  if (waker) waker();
}

void Engine::PostAfterStart(std::function<void()> action) {
  Post([this, action = std::move(action)]() mutable {
    if (IsStarting()) return PostAfterStart(std::move(action));
    action();
  });
}

void Engine::SetWaker(std::function<void()> action) {
  const std::scoped_lock lock(postedMutex);
  waker = std::move(action);
}

void Engine::RunPosted() {
  std::vector<std::function<void()>> actions;
  {
    const std::scoped_lock lock(postedMutex);
    // Swapped out so that actions run without the lock and may post. What they post runs in the
    // next frame, so PostAfterStart tries once per frame.
    actions.swap(posted);
  }
  for (const auto& action : actions) action();
}

Engine::Alarm Engine::SetAlarm(UtcTime when, std::function<void()> action) {
  auto alarm = std::make_shared<PendingAlarm>(PendingAlarm{when, std::move(action)});
  alarms.push_back(alarm);
  return alarm;
}

void Engine::RingAlarms() {
  const UtcTime now = clock.UtcNow();
  // Indices and a fixed count, because an action may set alarms: the list can move, and new ones
  // wait for the next frame.
  for (std::size_t i = 0, count = alarms.size(); i < count; ++i) {
    const auto alarm = alarms[i].lock();
    if (!alarm || alarm->when > now) continue;
    // Let go before the action, so that it rings once; the local pointer keeps it alive even if
    // the action drops the handle.
    alarms[i].reset();
    alarm->action();
  }
  std::erase_if(alarms, [](const auto& alarm) { return alarm.expired(); });
}

void Engine::StartAndUpdateComponents() {
  for (const auto& component : std::exchange(starting, {})) {
    // A component disabled and enabled again before its Start is queued twice, and the flag starts
    // it once. One still disabled is skipped, and SetEnabled queues it again.
    if (component && component->enabled && !std::exchange(component->started, true)) component->Start();
  }
  std::erase_if(updating, [](const auto& component) { return !component; });
  for (std::size_t i = 0, count = updating.size(); i < count; ++i) {
    Component* component = updating[i].Get();
    if (component && component->enabled && component->started) component->Update();
  }
}

void Engine::LoadScene(std::string name) { nextScene = std::move(name); }

void Engine::SwitchScene() {
  // Cleared first, so that a LoadScene during the build is kept for the next frame.
  const std::string name = *std::exchange(nextScene, std::nullopt);
  const Template* blueprint = Template::Find(name);
  if (!blueprint) {
    EngineLog::Write(LogLevel::Error, "There is no scene named " + name);
    return;
  }
  scene->Destroy();
  scene = &root.AddChild(name);
  blueprint->build(*scene);
}

void Engine::SetBackground(bool inBackground) {
  if (std::exchange(background, inBackground) == inBackground) return;
  for (Component* component : root.FindAll<Component>()) {
    if (component->IsEnabled()) component->OnApplicationPause(inBackground);
  }
}

}  // namespace tez
