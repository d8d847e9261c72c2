#pragma once

#include <array>
#include <optional>
#include <vector>

#include "framework/pieces/TezGamePieceModel.h"
#include "platform/scene/Physics.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Touch.h"

namespace tez {

class TezGridPoint;

using TezGameLayer = SortingLayer;

struct TezPhysicsModel {
  float speed;
  Vec2 direction;

  Vec2 Velocity() const { return direction.Normalized() * speed; }
};

// The thing that a mini-game shows and the player taps. It comes out of the pool tappable and invisible.
class TezGamePiece : public Component {
 public:
  // The default look until one is set.
  TezGamePieceModel Model() const { return model.value_or(TezGamePieceModel{}); }
  // Leaves the piece transparent until Show. A look equal to the current one changes nothing.
  void SetModel(const TezGamePieceModel& look);
  TezShapeType ShapeType() const { return Model().shapeType; }
  TezColorType ColorType() const { return Model().colorType; }

  const std::string& Text() const { return textMesh->text; }
  void SetText(std::string text) { textMesh->text = std::move(text); }

  // The piece is drawn above those that were given the same layer before it.
  void SetLayer(TezGameLayer layer);

  void Show(float fadeInTime) { FadeParts(1, fadeInTime); }
  void Hide(float fadeOutTime) { FadeParts(0, fadeOutTime); }

  bool IsTappable() const { return collider->touchable; }
  void SetTappable(bool tappable) { collider->touchable = tappable; }
  float ColliderRadius() const { return collider->radius; }

  Vec2 Position() const { return Object().position; }
  void SetPosition(Vec2 position) { Object().position = position; }
  float Scale() const { return Object().scale.x; }
  void SetScale(float scale) { Object().scale = {scale, scale}; }
  // Scales the piece, but leaves it as easy to tap as one of full size.
  void ShrinkTo(float scale);

  // Null when the piece stands on no cell.
  TezGridPoint* GridPoint() const { return gridPoint.Get(); }
  // Links piece and cell and moves the piece there; null only unlinks.
  void SetGridPoint(TezGridPoint* cell);

  // After the delay the piece moves and bounces, always drifting back to `speed`. Needs a look with physics.
  void StartMovement(float delay, float speed, Vec2 direction, Freeze constraints = Freeze::None);
  // Also cancels a start that is still waiting.
  void StopMovement();

  bool showHalo = true;

  // The parts, for games that restyle them. Show and Hide fade their `color`; what is set in `tint` stays.
  Sprite* spriteRenderer = nullptr;
  Sprite* faceRenderer = nullptr;
  Label* textMesh = nullptr;
  Sprite* colorblindRenderer = nullptr;
  Label* colorblindTextMesh = nullptr;
  Collider* collider = nullptr;

 protected:
  void Awake() override;
  void Update() override;
  void OnTouchStart() override;

 private:
  std::array<Drawable*, 5> Parts() const;
  void FadeParts(float alpha, float seconds);

  std::optional<TezGamePieceModel> model;
  Weak<TezGridPoint> gridPoint;
  RigidBody* rb = nullptr;
  std::optional<TezPhysicsModel> physicsModel;
  RoutineHandle pendingStart;
};

using Pieces = std::vector<TezGamePiece*>;

}  // namespace tez
