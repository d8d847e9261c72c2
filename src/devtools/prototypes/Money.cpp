/*
 * Breaks a sum into notes and coins and draws them on a grid. LayOutMoney gets the pieces from
 * Decompose, adds rows if they need them, and hands each piece with its slot to AddMoney.
 */
#include "devtools/prototypes/Money.h"

#include <algorithm>
#include <cmath>

namespace tez::prototypes {
namespace {

struct Denomination {
  float value;
  const char* caption;
  Color color;
};

constexpr Color kSilver = Color::Rgb(218, 223, 232);

// Has to run from largest to smallest, because Decompose takes as many of each as fit and never
// goes back.
constexpr Denomination kDenominations[] = {
    {100, "$100", Color::Rgb(214, 170, 245)},
    {50, "$50", Color::Rgb(255, 166, 178)},
    {20, "$20", Color::Rgb(255, 200, 130)},
    {10, "$10", Color::Rgb(160, 208, 255)},
    {5, "$5", Color::Rgb(140, 235, 218)},
    {1, "$1", Color::Rgb(176, 232, 150)},
    {0.5f, "50¢", Color::Rgb(255, 218, 80)},
    {0.25f, "25¢", Color::Rgb(255, 236, 170)},
    {0.1f, "10¢", kSilver},
    {0.05f, "5¢", kSilver},
    {0.01f, "1¢", Color::Rgb(240, 172, 128)},
};

constexpr Color kInk = Color::Rgb(40, 46, 62);

std::vector<const Denomination*> Decompose(float sum, Change change) {
  std::vector<const Denomination*> money;
  for (const Denomination& denomination : kDenominations) {
    // For a sum of 20, Exact pays a single $20. Small demands that something remains, so it goes
    // on with $10, $5 and four $1 notes, and then coins.
    while (change == Change::Exact ? denomination.value <= sum : denomination.value < sum) {
      money.push_back(&denomination);
      sum -= denomination.value;
    }
  }
  return money;
}

void AddMoney(Props& props, const Denomination& denomination, Vec2 position, Vec2 cell) {
  const bool isNote = denomination.value >= 1;
  // A coin follows the smaller side of its cell and shrinks when extra rows flatten it; a note
  // goes by the width alone.
  const float diameter = 0.94f * std::min(cell.x, cell.y);
  const Vec2 size = isNote ? Vec2{0.94f, 0.58f} * cell.x : Vec2{diameter, diameter};
  SceneObject& object = props.Add(position);
  props.Dress<Sprite>(object, denomination.color, isNote ? "prototypes/note" : "prototypes/coin", size);
  props.Dress<Label>(object, kInk, denomination.caption, 0.35f * cell.x).maxWidth = 0.76f * size.x;
}

}  // namespace

// A draw of 1.26 doubles to 2.52 and is rounded to 2.5.
float SumOf(float draw) { return std::nearbyint(draw * 2 * 10) / 10; }

void LayOutMoney(Props& props, float sum, Change change, Bounds area, int cols, int rows) {
  const std::vector<const Denomination*> money = Decompose(sum, change);
  // The division rounds up, so there is a slot for every piece: 22 pieces in 3 columns need 8
  // rows, even if 7 were asked for.
  rows = std::max(rows, (static_cast<int>(money.size()) + cols - 1) / cols);
  const std::vector<Vec2> slots = Places(area, cols, rows);
  const Vec2 cell{area.Size().x / cols, area.Size().y / rows};
  for (std::size_t i = 0; i < money.size(); ++i) AddMoney(props, *money[i], slots[i], cell);
}

}  // namespace tez::prototypes
