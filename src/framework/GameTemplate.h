#pragma once

#include "framework/TezLogicController.h"
#include "platform/scene/Templates.h"

namespace tez {

// Defining one at namespace scope makes the game loadable:
//
//   const GameTemplate<TezGame001LogicController> kTemplate(TezGameType::Game001);
template <std::derived_from<TezLogicController> Logic>
struct GameTemplate : Template {
  explicit GameTemplate(TezGameType gameType)
      : Template(std::string(EnumName(gameType)), [](SceneObject& object) {
          object.Add<TezSingleTapSMController>();
          object.Add<Logic>();
        }) {}
};

}  // namespace tez
