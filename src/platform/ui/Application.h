#pragma once

#include <functional>
#include <memory>

#include "platform/scene/Global.h"
#include "platform/scene/Signal.h"

namespace tez {

// What the game and the desktop around it ask of each other. It works without a window.
class Application {
 public:
  static Application& Instance() { return Global<Application>(); }

  // Sends the application to the background. The program exits once nothing holds it, or after a few seconds.
  void RequestQuit();
  bool IsQuitRequested() const { return quitRequested; }

  // The desktop asks for what is unsaved, as at a checkpoint or before a log-out that may yet be cancelled: the game
  // saves and syncs, and plays on. Should the session end, a quit follows.
  void RequestSave() const { saveRequested.Emit(); }
  Signal<> saveRequested;

  // Keep one for as long as work is under way that an exit should wait for.
  using QuitHold = std::shared_ptr<void>;
  [[nodiscard]] QuitHold HoldQuit() const { return hold; }
  bool IsQuitHeld() const { return hold.use_count() > 1; }

  // Closes the alert that is showing, or else tells `backPressed`.
  void PressBack() const;
  Signal<> backPressed;
  // For what lies over every scene. When it returns true, `backPressed` is not told.
  std::function<bool()> takesBackFirst = [] { return false; };

 private:
  bool quitRequested = false;
  QuitHold hold = std::make_shared<char>();
};

}  // namespace tez
