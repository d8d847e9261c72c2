#pragma once

#include <functional>

#include "platform/scene/Events.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Routine.h"

namespace tez {

class SceneObject;

// A behaviour on a scene object. Its routines, delayed calls, tweens and listeners end with it.
class Component : public Lifetime {
 public:
  virtual ~Component() = default;

  // Available from Awake on, not in the constructor.
  SceneObject& Object() const { return *sceneObject; }
  // Alive, and on an object that is active with all its ancestors.
  bool IsEnabled() const { return enabled; }

  // Runs the routine up to its first wait. Disabling the component stops it; a disabled component starts none.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();
  // A delayed call, in game time.
  RoutineHandle Invoke(double delay, std::function<void()> action);

  // Hears the event whenever the component is enabled. Call it once, from Awake.
  template <class Id>
  void Listen(Id id, std::function<void()> handler) {
    EventChannel(static_cast<int>(id)).Connect(*this, [this, handler = std::move(handler)](const std::any&) {
      if (enabled) handler();
    });
  }
  // The same for an event that carries a Payload; one sent without is not heard.
  template <class Payload, class Id>
  void Listen(Id id, std::function<void(const Payload&)> handler) {
    EventChannel(static_cast<int>(id)).Connect(*this, [this, handler = std::move(handler)](const std::any& data) {
      const auto* payload = std::any_cast<Payload>(&data);
      if (enabled && payload) handler(*payload);
    });
  }

 protected:
  // The life cycle, in order. Awake and OnEnable run inside SceneObject::Add, Start on the next frame.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // Once per frame, after WantUpdates, also while the time scale is 0.
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  virtual void OnApplicationPause(bool /*inBackground*/) {}
  // A touch began on a collider of this object.
  virtual void OnTouchStart() {}

  // Updates keep the frame loop at full rate, so only what moves by itself asks for them.
  void WantUpdates();

 private:
  friend class Engine;
  friend class SceneObject;
  friend class Touch;

  void SetEnabled(bool value);

  SceneObject* sceneObject = nullptr;
  bool enabled = false;
  bool started = false;
  bool hasRunRoutines = false;
};

}  // namespace tez
