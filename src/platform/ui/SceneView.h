#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/Widget.h"

namespace tez {

// One file of assets/scenes, on screen for as long as this object lives. It is the handle on the file's root item, and
// the scope to bind its widgets in:
//
//   SceneView view{*this, "PausePanel", slot};
//   TextWidget title{view, "title"};
class SceneView : public Widget {
 public:
  // Fills the canvas, above the views made before. `file` has neither folder nor extension. Throws if it does not load.
  SceneView(const Lifetime& owner, std::string_view file);
  // Fills an item of another view.
  SceneView(const Lifetime& owner, std::string_view file, const Widget& slot);
  SceneView(const SceneView&) = delete;
  ~SceneView();

  // Starts reading a file off the main thread, for a view of it that is likely to come.
  static void Prepare(std::string_view file);
  // What the views and the world have drawn will not be drawn again soon, as when the day's games are over: the
  // pictures remembered for them go before the next is drawn, and the memory that they and the rest held is given back.
  static void ForgetPictures();

  // Binds the controls with that `actionName`, in this view and in those inside it, for as long as the owner lives.
  void On(std::string action, std::function<void()> handler) const;
  // The handler gets the control's `argument`: a row's index, say, or 1 for a toggle that is on.
  void On(std::string action, std::function<void(int)> handler) const;
};

}  // namespace tez
