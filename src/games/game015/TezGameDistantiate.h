#pragma once

#include "framework/pieces/TezGamePiece.h"

namespace tez::game015 {

// A piece that carries a distance: the template "GameDistantiate". It comes out of the pool untappable.
class TezGameDistantiate final : public TezGamePiece {
 public:
  float distance = 0;

 private:
  void Awake() override {
    TezGamePiece::Awake();
    SetTappable(false);
  }
};

}  // namespace tez::game015
