/*
 * Holds the value types for points, rectangles and colours, along with the arithmetic on them.
 * Apart from +=, the operators and methods leave their operands alone and return a new value, so
 * calls can be chained. Nothing is clamped or checked: factors, channels and corner order are
 * taken as given.
 */
#pragma once

#include <cmath>
#include <numbers>

namespace tez {

// A point or direction in world units: x to the right, y upwards.
struct Vec2 {
  float x = 0;
  float y = 0;

  float Length() const { return std::sqrt(x * x + y * y); }
  // The zero vector stays zero.
  Vec2 Normalized() const {
    const float length = Length();
    // A length of 1e-5 or less counts as zero, which keeps the division from blowing up on a tiny
    // divisor.
    return length > 1e-5f ? *this / length : Vec2{};
  }
  // Counter-clockwise.
  Vec2 Rotated(float degrees) const {
    // Without a turn the coordinates come back exactly, with no rounding from sine and cosine.
    if (degrees == 0) return *this;
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {x * cos - y * sin, x * sin + y * cos};
  }
  // The direction in degrees, counter-clockwise from the x axis.
  float Angle() const { return std::atan2(y, x) * 180 / std::numbers::pi_v<float>; }

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  // Multiplies axis by axis, as scales need; Dot gives the scalar product.
  constexpr Vec2 operator*(Vec2 factors) const { return {x * factors.x, y * factors.y}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr bool operator==(const Vec2&) const = default;
};

inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// A t outside 0 to 1 extrapolates: from 2 to 6, a t of 1.5 gives 8.
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }

// Contains relies on min not exceeding max on either axis; with swapped corners it finds no point
// inside.
struct Bounds {
  Vec2 min;
  Vec2 max;

  static constexpr Bounds Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Center() const { return (min + max) / 2; }
  // Points on the edges count as inside.
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  constexpr bool operator==(const Bounds&) const = default;
};

// Channels run from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Rgb(int r, int g, int b, int a = 255) { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
  static constexpr Color Grey(float level) { return {level, level, level, 1}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Tints channel by channel, alpha included; white leaves the other colour unchanged.
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite = Color::Grey(1);
inline constexpr Color kBlack = Color::Grey(0);

}  // namespace tez
