/*
 * Numbers the games, gives each number its name, and picks out the games that players are offered.
 * The enumeration, the table of names and the range test for live games depend on each other:
 * LiveGameTypes walks the names and keeps what the test accepts. A new game therefore has to be
 * added to the enumeration and the names, and the range has to reach it.
 */
#pragma once

#include <string_view>

#include "core/Enums.h"

namespace tez {

// A member's name is also the name of the game's template, and its value is what scores are stored under.
enum class TezGameType {
  Template = 0,
  // The values count up from here, so Game010 is 10. Inserting, removing or reordering a member
  // would shift those after it and attach stored scores to other games.
  Game001,
  Game002,
  Game003,
  Game004,
  Game005,
  Game006,
  Game007,
  Game008,
  Game009,
  Game010,
  Game011,
  Game012,
  Game013,
  Game014,
  Game015,
  Game016,
  Game017,
  Game018,
  Game019,
  Game020,
  Game021,
  Game022,
  Game023,
  Game024,
  Game025,
  Game026,
  Game027,
  Game028,
  Game029,
  Game030,
  Game031,
  Game032,
  Game033,
  Game034,
  Game035,
  Game036,
  Game037,
  Game038,
  Game039,
  Game040,
  Game041,
  Game042,
  Game043,
  Game044,
  Game045,
  Game046,
  Game047,
  Game048,
  Game049,
  Game050,
  // The upper end of the live range. A member added after this one becomes 52, and is not offered
  // until IsLiveGameType names it as the new end.
  Game051,
  // Starting at 1001 leaves 52 to 1000 free, so games can be added without moving the prototypes'
  // values.
  Prototype001 = 1001,
  Prototype002,
  Prototype003,
  Prototype004,
  Prototype005,
  Prototype006,
  Prototype007,
  Prototype008,
  Prototype009,
  Prototype010,
  Prototype011,
  Prototype012,
  Prototype013,
};

template <>
struct EnumTraits<TezGameType> {
  using enum TezGameType;
  static constexpr std::string_view name = "TezGameType";
  // EnumEnumerable lists just what stands here, so a member without a row is missing from
  // LiveGameTypes, and EnumName gives an empty text for it. The order must be that of the values.
  static constexpr EnumMember<TezGameType> members[] = {
      {Template, "Template"},         {Game001, "Game001"},           {Game002, "Game002"},
      {Game003, "Game003"},           {Game004, "Game004"},           {Game005, "Game005"},
      {Game006, "Game006"},           {Game007, "Game007"},           {Game008, "Game008"},
      {Game009, "Game009"},           {Game010, "Game010"},           {Game011, "Game011"},
      {Game012, "Game012"},           {Game013, "Game013"},           {Game014, "Game014"},
      {Game015, "Game015"},           {Game016, "Game016"},           {Game017, "Game017"},
      {Game018, "Game018"},           {Game019, "Game019"},           {Game020, "Game020"},
      {Game021, "Game021"},           {Game022, "Game022"},           {Game023, "Game023"},
      {Game024, "Game024"},           {Game025, "Game025"},           {Game026, "Game026"},
      {Game027, "Game027"},           {Game028, "Game028"},           {Game029, "Game029"},
      {Game030, "Game030"},           {Game031, "Game031"},           {Game032, "Game032"},
      {Game033, "Game033"},           {Game034, "Game034"},           {Game035, "Game035"},
      {Game036, "Game036"},           {Game037, "Game037"},           {Game038, "Game038"},
      {Game039, "Game039"},           {Game040, "Game040"},           {Game041, "Game041"},
      {Game042, "Game042"},           {Game043, "Game043"},           {Game044, "Game044"},
      {Game045, "Game045"},           {Game046, "Game046"},           {Game047, "Game047"},
      {Game048, "Game048"},           {Game049, "Game049"},           {Game050, "Game050"},
      {Game051, "Game051"},           {Prototype001, "Prototype001"}, {Prototype002, "Prototype002"},
      {Prototype003, "Prototype003"}, {Prototype004, "Prototype004"}, {Prototype005, "Prototype005"},
      {Prototype006, "Prototype006"}, {Prototype007, "Prototype007"}, {Prototype008, "Prototype008"},
      {Prototype009, "Prototype009"}, {Prototype010, "Prototype010"}, {Prototype011, "Prototype011"},
      {Prototype012, "Prototype012"}, {Prototype013, "Prototype013"},
  };
};

// Whether players are offered the game: not the template, a prototype or an unknown value.
constexpr bool IsLiveGameType(TezGameType type) { return type >= TezGameType::Game001 && type <= TezGameType::Game051; }

// The live games, in order.
inline std::vector<TezGameType> LiveGameTypes() {
  std::vector<TezGameType> types = EnumEnumerable<TezGameType>();
  // Drops Template, which is 0, and the prototypes from 1001 up; the rest keep their order.
  std::erase_if(types, [](TezGameType type) { return !IsLiveGameType(type); });
  return types;
}

}  // namespace tez
