#pragma once

#include <string>

#include "framework/pieces/Appearance.h"
#include "platform/scene/Drawable.h"

// The backdrops that games put behind their pieces, in one style. Each is a new child of `parent`.
namespace tez::Scenery {

inline constexpr Color kRuleColor = Color::Rgb(205, 211, 224);
inline constexpr Color kPanelColor = Color::Rgb(232, 236, 244);

// A soft rounded area that groups pieces.
Box& AddPanel(SceneObject& parent, Bounds area, Color color = kPanelColor);
Line& AddRule(SceneObject& parent, Vec2 from, Vec2 to);
// Parts the left half of the area from the right.
Line& AddCenterLine(SceneObject& parent, Bounds area);
Label& AddCaption(SceneObject& parent, std::string text, Vec2 position, float fontSize = 0.45f);

// Makes a backdrop that was just added come in as the pieces do.
void FadeIn(Drawable& backdrop);
// Makes all the backdrops of an object go as the pieces do, and then destroys it.
void FadeAway(SceneObject& parent);

}  // namespace tez::Scenery
