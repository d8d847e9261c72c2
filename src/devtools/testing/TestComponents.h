#pragma once

#include "framework/pieces/TezGamePiece.h"

// Small behaviours for trying out the framework. No live game uses them; the scene "TestComponents" shows all three.
namespace tez {

// Ends the game when its object is touched.
class TezTempGameController final : public Component {
  void OnTouchStart() override;
};

// A piece that runs back and forth between the sides of the play area.
class TezGameRunner final : public TezGamePiece {
 public:
  void StartRunning() { isRunning = true; }
  void StopRunning() { isRunning = false; }
  bool IsRunning() const { return isRunning; }

  // World units a second.
  Vec2 speed;
  // Seconds of running before it moves. Without a delay it never does.
  float delay = 0;

 private:
  void Awake() override;
  void Update() override;

  bool isRunning = false;
  float time = 0;
};

// Gives its pieces random looks and throws them around the play area.
class BoundingBoxScript final : public Component {
 public:
  explicit BoundingBoxScript(Pieces gamePieces) : gamePieces(std::move(gamePieces)) {}

 private:
  void Start() override;

  Pieces gamePieces;
};

}  // namespace tez
