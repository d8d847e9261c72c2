#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Widget.h"

// The typed handles, each for the control of assets/scenes/controls that its comment names.
namespace tez {

// Label, or anything else with a text.
class TextWidget : public Widget {
 public:
  TextWidget(const Widget& scope, std::string_view name) : Widget(scope, name, "text") {}

  void SetText(std::string text) const { Set("text", std::move(text)); }
  void SetNumber(int number) const { SetText(std::to_string(number)); }
  std::string Text() const { return GetText("text"); }
  void SetColor(Color color) const { Set("color", color); }
};

// Icon.
class ImageWidget : public Widget {
 public:
  ImageWidget(const Widget& scope, std::string_view name) : Widget(scope, name, "sprite") {}

  void SetSprite(std::string sprite) const { Set("sprite", std::move(sprite)); }
  void SetColor(Color color) const { Set("color", color); }
};

// Anything made from Pressable. What a press does is bound with SceneView::On.
class ButtonWidget : public Widget {
 public:
  ButtonWidget(const Widget& scope, std::string_view name) : Widget(scope, name, "actionName") {}

  void SetCaption(std::string caption) const { Set("text", std::move(caption)); }
};

// Toggle.
class ToggleWidget : public Widget {
 public:
  ToggleWidget(const Widget& scope, std::string_view name) : Widget(scope, name, "checked") {}

  // Does not run the toggle's action.
  void SetOn(bool on) const { Set("checked", on); }
  bool IsOn() const { return GetBool("checked"); }
  void SetCaption(std::string caption) const { Set("text", std::move(caption)); }
};

// Field.
class FieldWidget : public Widget {
 public:
  FieldWidget(const Widget& scope, std::string_view name) : Widget(scope, name, "echoMode") {}

  void SetText(std::string text) const { Set("text", std::move(text)); }
  std::string Text() const { return GetText("text"); }
  void Focus() const { Call("forceActiveFocus"); }
};

// ScrollColumn.
class ScrollWidget : public Widget {
 public:
  ScrollWidget(const Widget& scope, std::string_view name) : Widget(scope, name, "contentY") {}

  void ScrollToTop() const { Call("scrollToTop"); }
};

// ScrollList or a Repeater. Its delegate declares `required property var row` and `required property int index`.
class ListWidget : public Widget {
 public:
  ListWidget(const Widget& scope, std::string_view name) : Widget(scope, name, "model") {}

  // The same number of rows as before refills the delegates in place, and keeps the scroll position.
  void SetRows(std::vector<Row> rows) const;
  // For rows that are dear to make: each is asked for when it comes into view.
  void SetRows(int count, std::function<Row(int index)> rowAt) const;
  // ScrollList only.
  void ScrollToTop() const { Call("scrollToTop"); }
};

// PageView.
class PageWidget : public Widget {
 public:
  PageWidget(const Widget& scope, std::string_view name) : Widget(scope, name, "html") {}

  // Shows the page from its top.
  void SetHtml(std::string html) const;
  // The address of the link that has just run the view's action.
  std::string ClickedLink() const { return GetText("clickedLink"); }
};

// Picture: draws a list of items, scaled so that the bounds fit the widget.
class PictureWidget : public Widget {
 public:
  PictureWidget(const Widget& scope, std::string_view name) : Widget(scope, name, "drawing") {}

  void Draw(DrawList items, Bounds bounds) const { Set("drawing", Drawing{std::move(items), bounds}); }
};

// Stage: while it is visible the camera fits a part of the world into it.
class StageWidget : public Widget {
 public:
  StageWidget(const Widget& scope, std::string_view name) : Widget(scope, name, "worldBounds") {}

  void Frame(Bounds bounds) const;
};

}  // namespace tez
