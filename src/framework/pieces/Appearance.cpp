/*
 * Keeps one constant table each for shapes, colours and faces, and answers the lookups by using an
 * enumerator's number as the index. Sprite names are put together from a fixed prefix and the
 * enumerator's text.
 */
#include "framework/pieces/Appearance.h"

#include <array>

namespace tez {
namespace {

// The rows must stand in the order of TezShapeType, because ShapeForType goes by position and does
// not check the row's type. Two swapped rows would give a shape the other's name and size.
constexpr auto kShapes = std::to_array<TezShapeData>({
    {TezShapeType::None, 0.5f, 0.23f, {0, 0}},
    {TezShapeType::Triangle, 0.5f, 0.23f, {0, 0}},
    {TezShapeType::Square, 0.5f, 0.23f, {0, 0}},
    {TezShapeType::Circle, 0.5f, 0.23f, {0, 0}},
    {TezShapeType::Cross, 0.5f, 0.23f, {0, 0}},
    {TezShapeType::Diamond, 0.5f, 0.22f, {0, 0}},
    {TezShapeType::Star, 0.5f, 0.22f, {0, 0}},
    {TezShapeType::Heart, 0.5f, 0.22f, {0, -0.02f}},
    {TezShapeType::Clover, 0.5f, 0.23f, {0, 0}},
    {TezShapeType::Moon, 0.5f, 0.23f, {0, 0}},
    {TezShapeType::Hexagon, 0.5f, 0.23f, {0, 0}},
    {TezShapeType::Hourglass, 0.5f, 0.23f, {0, 0}},
    {TezShapeType::Bow, 0.5f, 0.23f, {0, 0}},
    {TezShapeType::TriangleFlipped, 0.5f, 0.23f, {0, 0}},
});

// These rows carry no type, so their order alone ties them to TezColorType. From White to Pink the
// greys fall in equal steps of 0.08125, from 0.9 down to 0.25, which keeps neighbouring colours
// apart in brightness.
constexpr auto kColors = std::to_array<TezColor>({
    {Color::Rgb(255, 255, 255), Color::Grey(0), 'N'},        // None
    {Color::Rgb(255, 255, 255), Color::Grey(0.9f), 'X'},     // White
    {Color::Rgb(82, 229, 69), Color::Grey(0.81875f), 'A'},   // Green
    {Color::Rgb(100, 230, 207), Color::Grey(0.7375f), 'C'},  // Aqua
    {Color::Rgb(89, 172, 250), Color::Grey(0.65625f), 'E'},  // Blue
    {Color::Rgb(255, 205, 0), Color::Grey(0.575f), 'H'},     // Yellow
    {Color::Rgb(255, 75, 103), Color::Grey(0.49375f), 'L'},  // Red
    {Color::Rgb(255, 149, 0), Color::Grey(0.4125f), 'P'},    // Orange
    {Color::Rgb(187, 17, 225), Color::Grey(0.33125f), 'T'},  // Purple
    {Color::Rgb(255, 137, 248), Color::Grey(0.25f), 'Y'},    // Pink
});

constexpr auto kFaces = std::to_array<TezFaceData>({
    {TezFaceType::None, 0.22f, {0, 0}},
    {TezFaceType::Smile1, 0.22f, {0, 0}},
    {TezFaceType::Smile2, 0.22f, {0, 0}},
    {TezFaceType::Smile3, 0.22f, {0, 0}},
});

// A negative value turns into a huge index in the cast, so at() rejects it just as it does one
// past the end.
const TezColor& Entry(TezColorType colorType) { return kColors.at(static_cast<std::size_t>(colorType)); }

}  // namespace

std::string TezShapeData::ShapeName() const { return "Sprite_Shape_" + std::string(EnumName(type)); }
std::string TezShapeData::OutlineName() const { return "Sprite_Outline_" + std::string(EnumName(type)); }
std::string TezFaceData::FaceName() const { return "Sprite_Face_" + std::string(EnumName(type)); }

const TezShapeData& TezShapeDataConst::ShapeForType(TezShapeType shapeType) {
  return kShapes.at(static_cast<std::size_t>(shapeType));
}

Color TezColorDataConst::Color(TezColorType colorType) { return Entry(colorType).color; }
Color TezColorDataConst::Grey(TezColorType colorType) { return Entry(colorType).grey; }
char TezColorDataConst::ColorBlindLetter(TezColorType colorType) { return Entry(colorType).colorBlindLetter; }

const TezFaceData& TezFaceDataConst::FaceForType(TezFaceType faceType) {
  return kFaces.at(static_cast<std::size_t>(faceType));
}

TezFaceType TezFaceDataConst::GetRandomFace() {
  // Starting at 1 leaves out None, which must therefore stay the first enumerator.
  return static_cast<TezFaceType>(Random::Range(1, EnumCount<TezFaceType>()));
}

}  // namespace tez
