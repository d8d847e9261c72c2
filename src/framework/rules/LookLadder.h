#pragma once

#include <array>
#include <vector>

#include "framework/pieces/LookNames.h"
#include "framework/pieces/TezGamePieceModel.h"

namespace tez {

// The shapes and colours that a question draws its looks from.
struct Palette {
  std::vector<TezShapeType> shapes;
  std::vector<TezColorType> colors;

  // Every shape in every colour, shape by shape, following the colour-blind display.
  Looks AllLooks() const;
  // The same with the other fields of `base`.
  Looks AllLooks(const TezGamePieceModel& base) const;
  // Shuffles the shapes, then the colours.
  void Shuffle();
};

// Square, circle and triangle in red, green and blue.
Palette BasicPalette();
Looks WithRandomFaces(Looks looks);
// BasicPalette's looks as people: with physics, each with a random face.
Looks PeopleLooks();

// The order in which a game's shapes and colours come into play as its levels rise.
struct LookLadder {
  std::array<TezShapeType, 8> shapes;
  std::array<TezColorType, 8> colors;

  // The first three of each at a `modelList` of 9, four at 16, and so on to all eight at 64.
  Palette At(int modelList) const;
};

inline constexpr LookLadder kCommonLadder = {
    {looks::Circle, looks::Square, looks::Triangle, looks::Star, looks::Heart, looks::Clover, looks::Bow, looks::Moon},
    {looks::Red, looks::Green, looks::Blue, looks::Yellow, looks::Orange, looks::Pink, looks::Purple, looks::Aqua}};

// The common ladder with a hexagon and a diamond, which have room for a number, as its last shapes.
inline constexpr LookLadder kNumberedLadder = {{looks::Circle, looks::Square, looks::Triangle, looks::Star,
                                                looks::Heart, looks::Clover, looks::Hexagon, looks::Diamond},
                                               kCommonLadder.colors};

// The looks that satisfy the predicate, in their order.
template <class Predicate>
Looks Filtered(Looks looks, Predicate keep) {
  std::erase_if(looks, [&](const TezGamePieceModel& look) { return !keep(look); });
  return looks;
}

// `count` random picks, repeats allowed, among the first `variety` looks or among all.
Looks DrawLooks(const Looks& looks, int count, int variety);
inline Looks DrawLooks(const Looks& looks, int count) {
  return DrawLooks(looks, count, static_cast<int>(looks.size()));
}
// `count` random picks without repeats, in random order.
Looks DrawDistinct(Looks looks, int count);

}  // namespace tez
