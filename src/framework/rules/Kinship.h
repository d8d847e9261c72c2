#pragma once

#include "framework/rules/LookLadder.h"

// For the games that ask which looks have a trait, shape or colour, in common.
namespace tez {

inline constexpr LookLadder kKinshipLadder = {
    {looks::Circle, looks::Square, looks::Triangle, looks::Star, looks::Heart, looks::Hexagon, looks::Diamond,
     looks::Clover},
    {looks::Red, looks::Green, looks::Blue, looks::Yellow, looks::Orange, looks::Aqua, looks::Purple, looks::Pink}};

// It has the shape of one and the colour of the other.
constexpr bool IsChildOf(const TezGamePieceModel& look, const TezGamePieceModel& one, const TezGamePieceModel& other) {
  return (look.shapeType == one.shapeType && look.colorType == other.colorType) ||
         (look.shapeType == other.shapeType && look.colorType == one.colorType);
}

}  // namespace tez
