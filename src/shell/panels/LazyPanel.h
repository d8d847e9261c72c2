#pragma once

#include <concepts>
#include <functional>

#include "platform/scene/SceneObject.h"
#include "shell/panels/TezPanel.h"

namespace tez {

// A panel that is loaded when it is first used, so that a scene starts with only what it shows.
template <std::derived_from<TezPanel> Panel>
class LazyPanel {
 public:
  // The panel joins the owner's object, made as Panel(slot, args...). Pass a reference as std::ref.
  template <class... Args>
  LazyPanel(Component& owner, const Widget& slot, Args... args)
      : load([&owner, slot, args...] { return &owner.Object().Add<Panel>(slot, args...); }) {}

  Panel* operator->() {
    if (!panel) panel = load();
    return panel;
  }
  Panel& operator*() { return *operator->(); }

  // These do not load it.
  Panel* IfLoaded() const { return panel; }
  bool IsVisible() const { return panel && panel->IsVisible(); }
  void Hide() {
    if (panel) panel->Hide();
  }

 private:
  std::function<Panel*()> load;
  Panel* panel = nullptr;
};

}  // namespace tez
