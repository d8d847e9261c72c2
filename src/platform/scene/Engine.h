#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Clock.h"
#include "platform/scene/Global.h"
#include "platform/scene/SceneObject.h"

namespace tez {

// One run of the application: its clock, scene tree and globals. A process has one at a time; a test relaunches the
// application by making a new one on the same data directory.
class Engine {
 public:
  struct Options {
    std::filesystem::path dataDir;
    // Given a start, the clock only moves when it is stepped.
    std::optional<UtcTime> steppedFrom;
    // Random when absent.
    std::optional<std::uint64_t> seed;
  };

  explicit Engine(const Options& options);
  ~Engine();

  static Engine& Current();
  static bool Exists();

  // One frame: posted actions, alarms, Start, Update, physics, tweens, routines, the pending scene load, and last the
  // freeing of what was destroyed.
  void RunFrame();
  // False while frames would change nothing, so that the loop may slow down.
  bool IsBusy();
  // True while a scene load or a component's Start is still to come: the scene is not complete yet.
  bool IsStarting() const { return nextScene || !starting.empty(); }

  // Queues an action for the main thread's next frame. Safe to call from any thread.
  void Post(std::function<void()> action);
  // Queues an action for the first frame that begins with no scene starting, which at launch is the first one after the
  // first picture. Safe to call from any thread.
  void PostAfterStart(std::function<void()> action);
  // Called after every Post, on the posting thread, for a frame loop that may be asleep.
  void SetWaker(std::function<void()> action);
  // Runs the action on the first frame at or after that time of the calendar, whatever the time scale, and returns a
  // handle that cancels it when dropped.
  using Alarm = std::shared_ptr<void>;
  [[nodiscard]] Alarm SetAlarm(UtcTime when, std::function<void()> action);

  // Replaces the scene by the template of that name, at the end of the frame.
  void LoadScene(std::string name);
  const std::string& ActiveSceneName() const { return scene->name; }
  SceneObject& Scene() { return *scene; }
  // The parent of the scene, and of the objects that outlive scene changes.
  SceneObject& Root() { return root; }

  void SetBackground(bool inBackground);
  bool IsInBackground() const { return background; }

  const std::filesystem::path dataDir;
  Clock clock;
  int targetFrameRate = 60;
  // Where the camera looks, in world units.
  Vec2 cameraPosition;
  // Half the height that the camera shows at least, in world units, while no stage frames the world.
  float cameraSize = 5;
  Signal<> frameEnded;

 private:
  friend class Component;
  friend class SceneObject;
  friend void* detail::FindGlobal(std::size_t);
  friend void detail::StoreGlobal(std::size_t, std::shared_ptr<void>);

  struct PendingAlarm {
    UtcTime when;
    std::function<void()> action;
  };

  void RunPosted();
  void RingAlarms();
  void StartAndUpdateComponents();
  void SwitchScene();

  SceneObject root{"Root"};
  SceneObject* scene = &root.AddChild("");
  std::optional<std::string> nextScene;
  bool background = false;

  std::vector<Weak<Component>> starting;
  std::vector<Weak<Component>> updating;
  std::vector<std::unique_ptr<SceneObject>> graveyard;
  std::vector<std::weak_ptr<PendingAlarm>> alarms;

  std::mutex postedMutex;
  std::vector<std::function<void()>> posted;
  std::function<void()> waker;

  std::vector<void*> globalsByType;
  std::vector<std::pair<std::size_t, std::shared_ptr<void>>> globalsInOrder;
};

}  // namespace tez
