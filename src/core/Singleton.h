#pragma once

#include <mutex>

#include "core/CustomDebug.h"
#include "core/TypeName.h"
#include "platform/scene/Engine.h"

namespace tez {

// Base of the managers: one component of type T, found in the scene or made on an object that outlives scene changes.
// A manager does its start-up work in Awake.
template <class T>
class Singleton : public Component {
 public:
  // Null only once a T has been destroyed, which is when the application quits.
  static T* Instance() {
    State& state = Global<State>();
    if (state.applicationIsQuitting) {
      CustomDebug::LogWarning(
          "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
          TypeName(typeid(T)));
      return nullptr;
    }
    const std::scoped_lock lock(state.lock);
    if (!state.instance) state.instance = &FindOrCreate();
    return state.instance;
  }

  virtual void Initialize() { CustomDebug::Log("{} Initialized", TypeName(typeid(*this))); }

 private:
  struct State {
    T* instance = nullptr;
    // Recursive, because a manager's start-up work may ask for the manager.
    std::recursive_mutex lock;
    bool applicationIsQuitting = false;
  };

  static T& FindOrCreate() {
    SceneObject& root = Engine::Current().Root();
    const std::vector<T*> found = root.FindAll<T>();
    if (found.size() > 1) {
      CustomDebug::LogError(
          "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the scene "
          "might fix it.");
    }
    return found.empty() ? root.AddChild("(singleton) " + TypeName(typeid(T))).Add<T>() : *found.front();
  }

  void OnDestroy() final { Global<State>().applicationIsQuitting = true; }
};

}  // namespace tez
