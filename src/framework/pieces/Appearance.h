/*
 * Defines the shapes, colours and faces that a piece can have, and the records that say how each
 * is drawn. The enumerators double as indices into the tables behind the lookup functions, and the
 * EnumTraits at the end give them their texts. A new enumerator therefore needs a table row at the
 * same place and an entry in its traits.
 */
#pragma once

#include <string>

#include "core/Enums.h"
#include "platform/scene/Geometry.h"

namespace tez {

// The first four must keep the numbers of their namesakes in TezBasicShapeType. A shape put in
// before Circle would be taken for one with room for a face.
enum class TezShapeType {
  None,
  Triangle,
  Square,
  Circle,
  Cross,
  Diamond,
  Star,
  Heart,
  Clover,
  Moon,
  Hexagon,
  Hourglass,
  Bow,
  TriangleFlipped
};
// None means no colour: PictureOf then draws the outline of the shape instead of filling it.
enum class TezColorType { None, White, Green, Aqua, Blue, Yellow, Red, Orange, Purple, Pink };
enum class TezFaceType { None, Smile1, Smile2, Smile3 };

// The shapes with room for a face.
enum class TezBasicShapeType { None, Triangle, Square, Circle };
// Compares by number across the two enumerations. Circle is 3 in both, so Square (2) passes and
// Cross (4) does not; None (0) passes too.
constexpr bool IsBasicShape(TezShapeType shape) {
  return static_cast<int>(shape) <= static_cast<int>(TezBasicShapeType::Circle);
}

// The colour of text and lines on the bare ground.
inline constexpr Color kSlate = Color::Rgb(82, 91, 113);

// The size of a shape or face sprite before its `spriteScale`.
inline constexpr Vec2 kSpriteSize{4.2f, 4.2f};

struct TezShapeData {
  TezShapeType type;
  float colliderRadius;
  // Multiplies kSpriteSize: 4.2 times 0.23 makes a sprite 0.966 units wide, and 0.22 makes it
  // 0.924.
  float spriteScale;
  // Shifts the sprite against the piece's position, while the collider is left where it is.
  Vec2 spriteCenter;

  std::string ShapeName() const;
  std::string OutlineName() const;
};

struct TezColor {
  Color color;
  // What the colour-blind display shows instead.
  Color grey;
  char colorBlindLetter;
};

struct TezFaceData {
  TezFaceType type;
  float spriteScale;
  Vec2 spriteCenter;

  std::string FaceName() const;
};

// Looking up a value that is no member of its enumeration throws std::out_of_range.
namespace TezShapeDataConst {
// The reference points into a constant table, so it stays good for the whole run of the program.
const TezShapeData& ShapeForType(TezShapeType shapeType);
}

namespace TezColorDataConst {
// The return types need the tez:: because, from here on, plain Color names this function inside
// the namespace and no longer the type.
tez::Color Color(TezColorType colorType);
tez::Color Grey(TezColorType colorType);
char ColorBlindLetter(TezColorType colorType);
}  // namespace TezColorDataConst

namespace TezFaceDataConst {
const TezFaceData& FaceForType(TezFaceType faceType);
// Never None.
TezFaceType GetRandomFace();
}  // namespace TezFaceDataConst

template <>
struct EnumTraits<TezShapeType> {
  using enum TezShapeType;
  static constexpr std::string_view name = "TezShapeType";
  static constexpr EnumMember<TezShapeType> members[] = {{None, "None"},       {Triangle, "Triangle"},
                                                         {Square, "Square"},   {Circle, "Circle"},
                                                         {Cross, "Cross"},     {Diamond, "Diamond"},
                                                         {Star, "Star"},       {Heart, "Heart"},
                                                         {Clover, "Clover"},   {Moon, "Moon"},
                                                         {Hexagon, "Hexagon"}, {Hourglass, "Hourglass"},
                                                         {Bow, "Bow"},         {TriangleFlipped, "TriangleFlipped"}};
};

template <>
struct EnumTraits<TezColorType> {
  using enum TezColorType;
  static constexpr std::string_view name = "TezColorType";
  static constexpr EnumMember<TezColorType> members[] = {
      {None, "None"},     {White, "White"}, {Green, "Green"},   {Aqua, "Aqua"},     {Blue, "Blue"},
      {Yellow, "Yellow"}, {Red, "Red"},     {Orange, "Orange"}, {Purple, "Purple"}, {Pink, "Pink"}};
};

template <>
struct EnumTraits<TezFaceType> {
  using enum TezFaceType;
  static constexpr std::string_view name = "TezFaceType";
  static constexpr EnumMember<TezFaceType> members[] = {
      {None, "None"}, {Smile1, "Smile1"}, {Smile2, "Smile2"}, {Smile3, "Smile3"}};
};

}  // namespace tez
