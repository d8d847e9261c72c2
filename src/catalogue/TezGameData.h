#pragma once

#include <span>
#include <string>
#include <vector>

#include "catalogue/TezCategory.h"
#include "catalogue/TezGameType.h"
#include "catalogue/TezGridSystem.h"

namespace tez {

// A game's description is the text "games/<type in lower case>/description".
struct TezGameData {
  TezGameUIType uiType;
  TezGameType type;
  // The same in every language.
  std::string name;
  TezCategory category;
  TezGridSystem gridSystem = TezGridSystemFactory::GridSystem(uiType);
};

namespace TezGameDataConst {

// One record for each member of TezGameType, in order.
std::span<const TezGameData> All();
// Throws std::out_of_range for a value that is no member.
const TezGameData& Get(TezGameType type);

// The live games that train the category, in order.
std::vector<TezGameType> GetGameTypes(TezCategoryType category);
std::vector<TezGameType> FilterGameTypeByCategory(std::vector<TezGameType> games, TezCategoryType category);

}  // namespace TezGameDataConst
}  // namespace tez
