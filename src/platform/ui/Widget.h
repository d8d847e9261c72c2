#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Tween.h"
#include "platform/ui/Value.h"

namespace tez {

struct WidgetState;

// A handle on an item of a QML scene. Copies refer to the same item; once the item is gone they do nothing.
class Widget {
 public:
  // Binds the descendant of `scope` with that objectName. Throws, naming it, when there is none.
  Widget(const Widget& scope, std::string_view name);

  // The descendants of that name that are on screen, in the order of the file.
  std::vector<Widget> FindVisible(std::string_view name) const;
  Widget Parent() const;

  void SetVisible(bool visible) const { Set("visible", visible); }
  // Whether the item and all its ancestors are visible.
  bool IsVisible() const { return GetBool("visible"); }
  void SetEnabled(bool enabled) const { Set("enabled", enabled); }
  void SetScale(float scale) const;
  void SetOpacity(float opacity) const;

  // Any property that the item declares. An unknown one throws.
  void Set(const char* property, const Value& value) const;
  bool GetBool(const char* property) const;
  double GetNumber(const char* property) const;
  std::string GetText(const char* property) const;

  // Changes a number property over game time, for use with Play and Sequence.
  Motion Animate(const char* property, float to, float seconds) const;
  // Ends with the item: the owner to give to its tweens.
  const Lifetime& Life() const;

 protected:
  explicit Widget(std::shared_ptr<WidgetState> state) : state(std::move(state)) {}
  // Also throws when the item lacks the property that makes it the expected kind of widget.
  Widget(const Widget& scope, std::string_view name, const char* requiredProperty);

  // Runs a function that the item declares.
  void Call(const char* function) const;

  std::shared_ptr<WidgetState> state;

 private:
  friend class SceneView;
};

inline Motion ScaleTo(const Widget& widget, float scale, float seconds) {
  return widget.Animate("scale", scale, seconds);
}

inline Motion FadeTo(const Widget& widget, float opacity, float seconds) {
  return widget.Animate("opacity", opacity, seconds);
}

}  // namespace tez
