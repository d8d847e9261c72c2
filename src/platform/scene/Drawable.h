#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Geometry.h"

namespace tez {

// Back to front.
enum class SortingLayer { Background, Static, JuiceBG, Mid, Dynamic, JuiceFG, Overlay, GraphUI };

enum class TextAlign { Left, Center, Right };

// One thing to draw, in world units. A list of them is all that a renderer, or a watching player, gets of the world.
struct DrawItem {
  enum class Kind {
    // assets/sprites/<content>.svg stretched over `size`, multiplied by `color`.
    Sprite,
    // The text `content` on one line, `size.y` being the font's em and the capitals centred on `position.y`. It shrinks
    // to fit `size.x` unless that is 0. `align` says which part of the text lies at `position.x`.
    Label,
    // A rectangle with rounded corners: filled, or only outlined (inside its edge) when `stroke` is above 0.
    Box,
  };

  Kind kind = Kind::Sprite;
  std::string content;
  Vec2 position;
  Vec2 size;
  // Degrees, counter-clockwise, about `position`.
  float rotation = 0;
  Color color;
  float cornerRadius = 0;
  float stroke = 0;
  TextAlign align = TextAlign::Center;
  SortingLayer layer = SortingLayer::Static;
  // The same for all parts of one scene object. Only for comparing.
  const void* group = nullptr;

  // A line with round ends.
  static DrawItem Line(Vec2 from, Vec2 to, float width, Color color);

  bool operator==(const DrawItem&) const = default;
};

// Back to front.
using DrawList = std::vector<DrawItem>;

// Everything of the running engine that is visible now.
DrawList CollectDrawList();

// A visible part of a scene object. Within a layer a higher order is drawn later; equals are drawn oldest first.
class Drawable : public Component {
 public:
  DrawItem ToDrawItem() const;
  float Opacity() const { return visible ? color.a * tint.a : 0; }

  // What fades change, and a second colour that it is multiplied by and that they leave alone.
  Color color;
  Color tint;
  bool visible = true;
  SortingLayer layer = SortingLayer::Static;
  int order = 0;
  // Relative to the object.
  Vec2 offset;
  Vec2 scale{1, 1};

 protected:
  void Awake() override;
  // The item at the origin, before any transform.
  virtual DrawItem Describe() const = 0;
};

class Sprite final : public Drawable {
 public:
  explicit Sprite(std::string image = {}, Vec2 size = {1, 1}) : image(std::move(image)), size(size) {}

  // Nothing is drawn while it is empty.
  std::string image;
  Vec2 size;

 private:
  DrawItem Describe() const override { return {.kind = DrawItem::Kind::Sprite, .content = image, .size = size}; }
};

class Label final : public Drawable {
 public:
  explicit Label(std::string text = {}, float fontSize = 0.5f) : text(std::move(text)), fontSize(fontSize) {}

  std::string text;
  float fontSize;
  // Wider text shrinks to fit; 0 for no limit.
  float maxWidth = 0;
  TextAlign align = TextAlign::Center;

 private:
  DrawItem Describe() const override {
    return {.kind = DrawItem::Kind::Label, .content = text, .size = {maxWidth, fontSize}, .align = align};
  }
};

class Box final : public Drawable {
 public:
  explicit Box(Vec2 size, float cornerRadius = 0, float stroke = 0)
      : size(size), cornerRadius(cornerRadius), stroke(stroke) {}

  Vec2 size;
  float cornerRadius;
  // The width of the outline; 0 fills the box.
  float stroke;

 private:
  DrawItem Describe() const override {
    return {.kind = DrawItem::Kind::Box, .size = size, .cornerRadius = cornerRadius, .stroke = stroke};
  }
};

class Line final : public Drawable {
 public:
  Line(Vec2 from, Vec2 to, float width) : from(from), to(to), width(width) {}

  Vec2 from;
  Vec2 to;
  float width;

 private:
  DrawItem Describe() const override { return DrawItem::Line(from, to, width, kWhite); }
};

}  // namespace tez
