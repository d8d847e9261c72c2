/*
 * Holds the fixed table of games, with their layout, title and category weights, and answers
 * lookups by type and by category. Everything reads the one table behind All: Get searches it by
 * type, and the category filters call Get for each game they are given. The table is built on the
 * first call and not changed afterwards, so references into it stay valid while the program runs.
 * Its rows must stay in ascending order of type, because the search relies on it.
 */
#include "catalogue/TezGameData.h"

#include <algorithm>
#include <stdexcept>

namespace tez::TezGameDataConst {

// The statics are built when this is first called. Each row runs the check in TezCategory's
// constructor, so a row whose weights do not sum to 1 makes that first call throw, and with it any
// lookup, not just the one for that game.
std::span<const TezGameData> All() {
  using enum TezGameType;
  using enum TezGameUIType;
  // Weights: Awareness, Reflex, Reasoning, Patience, Precision, Adaptability.
  static const TezCategory kEverything{0.15f, 0.2f, 0.18f, 0.12f, 0.19f, 0.16f};
  // A new game needs its row at the place that its enumerator's value gives it. A row leaves out
  // the grid system, which TezGameData then derives from the layout in the first column: Square
  // gets the shorter play area, Rectangle the full one.
  static const TezGameData kGames[] = {
      {Square, Template, "Template", kEverything},
      {Square, Game001, "Pay My Bill", {0, 0, 1, 0, 0, 0}},
      {Rectangle, Game002, "Delivery Route", {0.6f, 0, 0, 0.4f, 0, 0}},
      {Rectangle, Game003, "Neighborhood Watch", {0.6f, 0, 0, 0, 0.4f, 0}},
      {Rectangle, Game004, "Who's the Fastest?", {0.4f, 0, 0, 0, 0.6f, 0}},
      {Rectangle, Game005, "Freeze!", {0, 0.6f, 0, 0.4f, 0, 0}},
      {Rectangle, Game006, "What's My Order?", {0, 0, 0.5f, 0, 0.5f, 0}},
      {Rectangle, Game007, "Quick Count", {0, 0.8f, 0, 0, 0, 0.2f}},
      {Rectangle, Game008, "Ticket Number", {0, 0, 0, 1, 0, 0}},
      {Rectangle, Game009, "Match", {0, 0, 0, 0, 0, 1}},
      {Square, Game010, "Which Side Has More?", {0.4f, 0, 0.6f, 0, 0, 0}},
      {Rectangle, Game011, "Pay Attention!", {0, 0, 0, 0.4f, 0.6f, 0}},
      {Rectangle, Game012, "Sorted Sequence", {0.2f, 0, 0, 0, 0, 0.8f}},
      {Square, Game013, "How Many Moved?", {0.7f, 0, 0.3f, 0, 0, 0}},
      {Rectangle, Game014, "Fill the Shapes", {0.5f, 0.5f, 0, 0, 0, 0}},
      {Rectangle, Game015, "Closest to the Exit", {0, 0, 0, 0, 1, 0}},
      {Rectangle, Game016, "Align It!", {0, 0.5f, 0, 0, 0.5f, 0}},
      {Square, Game017, "Same Color or Shape", {0, 0, 0.8f, 0, 0, 0.2f}},
      {Rectangle, Game018, "Mismatch", {0, 0, 0, 0, 0, 1}},
      {Rectangle, Game019, "Find the Copy", {1, 0, 0, 0, 0, 0}},
      {Rectangle, Game020, "Follow Directions!", {0, 1, 0, 0, 0, 0}},
      {Rectangle, Game021, "Simply Ten", {0.3f, 0, 0.4f, 0, 0, 0.3f}},
      {Square, Game022, "Largest Product", {0.3f, 0, 0.4f, 0, 0.3f, 0}},
      {Rectangle, Game023, "What's Missing?", {0.5f, 0, 0, 0, 0.5f, 0}},
      {Rectangle, Game024, "Mirror, rorriM", {0.4f, 0, 0, 0, 0.3f, 0.3f}},
      {Rectangle, Game025, "Lost & Found", {0.4f, 0.3f, 0, 0.3f, 0, 0}},
      {Rectangle, Game026, "Crowd Count", {0, 0, 0.5f, 0, 0.5f, 0}},
      {Rectangle, Game027, "Divisible by X", {0, 0, 0.5f, 0, 0.5f, 0}},
      {Square, Game028, "Bandwagon Effect", {0.5f, 0, 0, 0, 0, 0.5f}},
      {Rectangle, Game029, "No Similarities, Please", {0.5f, 0, 0.5f, 0, 0, 0}},
      {Rectangle, Game030, "The Wrong Way", {0, 0.5f, 0, 0.5f, 0, 0}},
      {Rectangle, Game031, "Filtered Count", {0, 0, 0, 0.5f, 0.5f, 0}},
      {Rectangle, Game032, "Clear the Area", {0, 0.5f, 0, 0, 0.5f, 0}},
      {Rectangle, Game033, "Balance the Sides", {0, 0, 0.5f, 0, 0, 0.5f}},
      {Square, Game034, "The Lineup", {0, 0, 0, 0.5f, 0, 0.5f}},
      {Rectangle, Game035, "Sum of the Previous Two", {0, 0, 0.5f, 0.5f, 0, 0}},
      {Rectangle, Game036, "Down to Zero", {0, 0, 0.5f, 0, 0.5f, 0}},
      {Rectangle, Game037, "Clear the Repeats", {0, 0, 0, 0.5f, 0, 0.5f}},
      {Square, Game038, "Where Do I Belong?", {0.5f, 0, 0, 0, 0, 0.5f}},
      {Rectangle, Game039, "Tap the Second Greatest", {0.5f, 0, 0, 0, 0, 0.5f}},
      {Rectangle, Game040, "Exclusive Grouping", {0, 0, 0, 0.5f, 0.5f, 0}},
      {Rectangle, Game041, "Where was It?", {0, 0, 0, 0.5f, 0.5f, 0}},
      {Rectangle, Game042, "Equal Groups", {0.5f, 0, 0, 0.5f, 0, 0}},
      {Rectangle, Game043, "Bad Link", {0, 0, 0, 0, 0.5f, 0.5f}},
      {Rectangle, Game044, "Skipping Multiples", {0.5f, 0.5f, 0, 0, 0, 0}},
      {Rectangle, Game045, "We're Related", {0, 0, 0.5f, 0, 0, 0.5f}},
      {Rectangle, Game046, "Bad UI", {0, 0.5f, 0, 0.5f, 0, 0}},
      {Rectangle, Game047, "Totally Unique", {0.3f, 0, 0, 0, 0.4f, 0.3f}},
      {Rectangle, Game048, "Crazy Chaos", {0, 0.5f, 0, 0, 0.5f, 0}},
      {Rectangle, Game049, "Missing Links", {0, 0, 0, 0, 0.5f, 0.5f}},
      {Rectangle, Game050, "Find Our Child", {0, 0, 0.5f, 0, 0, 0.5f}},
      {Rectangle, Game051, "Marked by X", {0.4f, 0, 0, 0, 0.4f, 0.2f}},
      {Rectangle, Prototype001, "Prototype001", kEverything},
      {Rectangle, Prototype002, "Prototype002", kEverything},
      {Rectangle, Prototype003, "Prototype003", kEverything},
      {Rectangle, Prototype004, "Prototype004", kEverything},
      {Rectangle, Prototype005, "Prototype005", kEverything},
      {Rectangle, Prototype006, "Prototype006", kEverything},
      {Rectangle, Prototype007, "Prototype007", kEverything},
      {Rectangle, Prototype008, "Prototype008", kEverything},
      {Rectangle, Prototype009, "Prototype009", kEverything},
      {Rectangle, Prototype010, "Prototype010", kEverything},
      {Rectangle, Prototype011, "Prototype011", kEverything},
      {Rectangle, Prototype012, "Prototype012", kEverything},
      {Rectangle, Prototype013, "Prototype013", kEverything},
  };
  return kGames;
}

const TezGameData& Get(TezGameType type) {
  const auto games = All();
  // A binary search for the first row whose type is not less than the one wanted.
  const auto found = std::ranges::lower_bound(games, type, {}, &TezGameData::type);
  // Both tests are needed. For the value 52 the search stops at Prototype001, which is 1001 and so
  // no match; for 2000 it runs off the end, where there is no row to read.
  if (found == games.end() || found->type != type) {
    throw std::out_of_range("There is no game " + std::to_string(static_cast<int>(type)));
  }
  return *found;
}

// Starts from the live games, so the template and the prototypes are left out even though they
// have a weight in every category.
std::vector<TezGameType> GetGameTypes(TezCategoryType category) {
  return FilterGameTypeByCategory(LiveGameTypes(), category);
}

// Works on its own copy of the list, and keeps the order and any duplicates. Of Game001, Game002
// and Game008, the category Patience leaves Game002 (0.4) and Game008 (1). A list that holds an
// unknown type makes Get throw.
std::vector<TezGameType> FilterGameTypeByCategory(std::vector<TezGameType> games, TezCategoryType category) {
  // The opposite of the test by which TezCategory fills CategoryTypes, so the two agree on what a
  // game trains. A value that is no category weighs 0 everywhere and empties the list.
  std::erase_if(games, [&](TezGameType game) { return Get(game).category.CategoryValue(category) <= 0; });
  return games;
}

}  // namespace tez::TezGameDataConst
