#pragma once

#include <span>
#include <string>
#include <vector>

#include "framework/pieces/Scenery.h"
#include "framework/pieces/TezGamePiece.h"

namespace tez::prototypes {

// The centres of a grid's cells, in reading order.
std::vector<Vec2> Places(Bounds area, int cols, int rows);
// Equal cells side by side, with a gap between them.
std::vector<Bounds> Columns(Bounds area, int count);

// A group of things on a prototype's stage that go together. What is added later is drawn on top.
class Props final : public Component {
 public:
  explicit Props(SortingLayer layer) : layer(layer) {}

  // An object for the caller to dress.
  SceneObject& Add(Vec2 position);
  Label& AddText(std::string text, Vec2 position, float fontSize = 0.45f);
  // The line at the top of the play area.
  Label& AddHeadline(std::string text);
  Sprite& AddPicture(std::string image, Vec2 position, Vec2 size, Color color = kWhite);
  Box& AddPanel(Bounds area, Color color = Scenery::kPanelColor) { return Scenery::AddPanel(Object(), area, color); }

  // Takes taps, and has no look.
  TezGamePiece& AddSpot(Bounds area);
  // A spot on a panel.
  TezGamePiece& AddTile(Bounds area);
  // A row of answers at the bottom of the play area.
  Pieces AddButtons(std::span<const std::string> captions);
  Pieces AddYesAndNo();

  void Clear();

  // Adds a further part to one of the group's objects.
  template <std::derived_from<Drawable> Part, class... Args>
  Part& Dress(SceneObject& object, Color color, Args... args) {
    Part& part = object.Add<Part>(std::move(args)...);
    part.color = color;
    part.layer = layer;
    part.order = ++lastOrder;
    return part;
  }

 private:
  const SortingLayer layer;
  int lastOrder = 0;
};

}  // namespace tez::prototypes
