#pragma once

#include <algorithm>
#include <cmath>

#include "framework/pieces/Appearance.h"

// How the parts of a piece are drawn, on the board and in pictures alike. Sizes are in world units.
namespace tez::PieceStyle {

inline constexpr float kFaceAlpha = 0.5f;

inline constexpr float kLabelSize = 0.46f;

inline constexpr const char* kMarkerSprite = "Sprite_Shape_Circle";
inline constexpr Vec2 kMarkerOffset{0.33f, 0.35f};
inline constexpr Vec2 kMarkerSize{0.37f, 0.37f};
inline constexpr float kLetterSize = 0.28f;

// A label sits where its shape is widest.
constexpr Vec2 LabelOffset(TezShapeType shape) {
  if (shape == TezShapeType::Triangle) return {0, -0.14f};
  if (shape == TezShapeType::TriangleFlipped) return {0, 0.06f};
  if (shape == TezShapeType::Star) return {0, -0.04f};
  return {};
}

// A longer label shrinks, so as to stay on its shape.
constexpr float LabelWidth(TezShapeType shape) {
  using enum TezShapeType;
  if (shape == Star) return 0.38f;
  return shape == Triangle || shape == TriangleFlipped || shape == Diamond ? 0.42f : 0.58f;
}

// Whichever of dark and white reads better on the ink.
constexpr Color LabelColorOn(Color ink) {
  const float brightness = 0.2126f * ink.r + 0.7152f * ink.g + 0.0722f * ink.b;
  return brightness > 0.55f ? Color::Rgb(40, 46, 62) : kWhite;
}

// How far apart two colours are in brightness, from 1 (alike) to 21 (black on white), as the web's accessibility
// guidelines measure it; large type reads from 3.
inline float Contrast(Color a, Color b) {
  const auto luminance = [](Color color) {
    const auto linear = [](float channel) {
      return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
  };
  const float first = luminance(a);
  const float second = luminance(b);
  return (std::max(first, second) + 0.05f) / (std::min(first, second) + 0.05f);
}

inline constexpr float kLegibleContrast = 3;

}  // namespace tez::PieceStyle
