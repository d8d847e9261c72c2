#pragma once

#include "devtools/prototypes/Props.h"

// Sums of money as notes and coins. All of it is single precision, so the pictures can fall a cent short of their sum.
namespace tez::prototypes {

// The bounds of a draw. The sum is twice the draw.
struct NumberRange {
  float min;
  float max;
};

// Twice the draw, to one decimal.
float SumOf(float draw);

// Whether a remainder that equals a denomination is paid with it, or in smaller change.
enum class Change { Small, Exact };

// Lays the sum out in the area, largest first. The grid gains rows if it has to, so nothing ever leaves the area.
void LayOutMoney(Props& props, float sum, Change change, Bounds area, int cols, int rows);

}  // namespace tez::prototypes
