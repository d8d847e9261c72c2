/*
 * Builds a card as a child object that carries two boxes of equal size and corners, the second
 * tinted pale grey.
 */
#include "devtools/legacy/LegacyView.h"

namespace tez {

SceneObject& AddCard(SceneObject& parent, std::string name, Vec2 position, Vec2 size) {
  constexpr float kCornerRadius = 0.29f;
  SceneObject& card = parent.AddChild(std::move(name));
  card.position = position;
  card.Add<Box>(size, kCornerRadius);
  card.Add<Box>(size, kCornerRadius, 0.025f).color = Color::Rgb(227, 230, 239);
  return card;
}

}  // namespace tez
