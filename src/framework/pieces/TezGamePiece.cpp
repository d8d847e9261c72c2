/*
 * Runs a single piece: Awake builds its drawable parts and collider once, SetModel dresses them in
 * a look, and FadeParts brings them in or out. The piece also keeps a two-way link with its grid
 * cell and steers its rigid body towards a set speed. Taps are passed on to the GameManager.
 */
#include "framework/pieces/TezGamePiece.h"

#include <algorithm>

#include "framework/GameManager.h"
#include "framework/grid/TezGrid.h"
#include "framework/pieces/PieceStyle.h"
#include "framework/pieces/TapEffects.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Tween.h"

namespace tez {
namespace {

// The share of a speed error that is corrected per second.
constexpr float kSmoothness = 0.5f;

// One counter serves all pieces. SetLayer takes five numbers in a row for a piece, so the parts of
// two overlapping pieces do not mix.
struct DrawingOrder {
  int next = 10;
};

const Template kTemplate("GamePiece", [](SceneObject& object) { object.Add<TezGamePiece>(); });

}  // namespace

void TezGamePiece::Awake() {
  using namespace PieceStyle;
  spriteRenderer = &Object().Add<Sprite>("", kSpriteSize);
  faceRenderer = &Object().Add<Sprite>("", kSpriteSize);
  textMesh = &Object().Add<Label>("", kLabelSize);
  colorblindRenderer = &Object().Add<Sprite>(kMarkerSprite, kMarkerSize);
  colorblindTextMesh = &Object().Add<Label>("", kLetterSize);
  collider = &Object().Add<Collider>();

  faceRenderer->color = colorblindRenderer->color = kBlack;
  colorblindRenderer->offset = colorblindTextMesh->offset = kMarkerOffset;
  colorblindRenderer->visible = colorblindTextMesh->visible = false;
  // A new piece starts out invisible and appears only through a fade.
  for (Drawable* part : Parts()) part->color.a = 0;
  SetLayer(TezGameLayer::Static);
}

// The order matters: SetLayer numbers the parts in it, which puts the face and text over the shape
// and the letter over its marker.
std::array<Drawable*, 5> TezGamePiece::Parts() const {
  return {spriteRenderer, faceRenderer, textMesh, colorblindRenderer, colorblindTextMesh};
}

void TezGamePiece::SetModel(const TezGamePieceModel& look) {
  // An equal look changes nothing, not even the alpha, whereas a different one leaves the piece
  // invisible until it is shown again.
  if (model == look) return;
  model = look;

  const TezShapeData& shape = look.Shape();
  collider->radius = shape.colliderRadius;
  spriteRenderer->image = shape.ShapeName();
  spriteRenderer->color = look.Ink();
  spriteRenderer->scale = {shape.spriteScale, shape.spriteScale};
  spriteRenderer->offset = shape.spriteCenter;

  const TezFaceData& face = TezFaceDataConst::FaceForType(look.faceType);
  faceRenderer->image = look.ShowsFace() ? face.FaceName() : "";
  faceRenderer->scale = {face.spriteScale, face.spriteScale};
  faceRenderer->offset = face.spriteCenter;

  textMesh->color = PieceStyle::LabelColorOn(look.Ink());
  textMesh->offset = PieceStyle::LabelOffset(shape.type);
  textMesh->maxWidth = PieceStyle::LabelWidth(shape.type);
  colorblindRenderer->visible = colorblindTextMesh->visible = look.ShowsLetter();
  colorblindTextMesh->text = TezColorDataConst::ColorBlindLetter(look.colorType);

  // This has to follow the colour assignments above, which overwrite the alpha as well.
  for (Drawable* part : Parts()) part->color.a = 0;
  SetLayer(spriteRenderer->layer);
  // The body is added once and stays when a later look has no physics, so the movement methods ask
  // the model and not rb.
  if (look.physicsEnabled && !rb) {
    rb = &Object().Add<RigidBody>(shape.colliderRadius);
    WantUpdates();
  }
}

void TezGamePiece::SetLayer(TezGameLayer layer) {
  collider->layer = layer;
  for (Drawable* part : Parts()) {
    part->layer = layer;
    part->order = Global<DrawingOrder>().next++;
  }
}

void TezGamePiece::FadeParts(float alpha, float seconds) {
  const Tween fade = Sequence(*this);
  for (Drawable* part : Parts()) {
    if (!part->visible) continue;
    // The face stops at half of the others' alpha: fading to 1 takes it to 0.5.
    fade.Join(FadeTo(*part, part == faceRenderer ? alpha * PieceStyle::kFaceAlpha : alpha, seconds));
  }
}

void TezGamePiece::ShrinkTo(float scale) {
  SetScale(scale);
  // Dividing makes up for the smaller scale, so the tap area keeps its size: at scale 0.5 a radius
  // of 0.5 becomes 1. The scale must not be 0, and SetModel with a new look sets the plain radius
  // again.
  collider->radius = Model().Shape().colliderRadius / scale;
}

void TezGamePiece::SetGridPoint(TezGridPoint* cell) {
  if (cell == gridPoint.Get()) return;
  // Another piece may have taken the cell since, and its link must not be wiped. A null cell only
  // undoes the link and leaves the piece where it is.
  if (gridPoint && gridPoint->GamePiece() == this) gridPoint->gamePiece = {};
  gridPoint = {};
  if (!cell) return;
  gridPoint = *cell;
  cell->gamePiece = *this;
  SetPosition(cell->worldPosition);
}

void TezGamePiece::StartMovement(float delay, float speed, Vec2 direction, Freeze constraints) {
  if (!Model().physicsEnabled) {
    CustomDebug::LogWarning("StartMovement have no effect when physicsEnabled is false");
    return;
  }
  // Only the latest start counts; an earlier one still waiting is dropped.
  pendingStart.Stop();
  pendingStart = Invoke(delay, [=, this] {
    physicsModel = {speed, direction};
    rb->Launch(physicsModel->Velocity(), constraints);
  });
}

void TezGamePiece::StopMovement() {
  if (!Model().physicsEnabled) {
    CustomDebug::LogWarning("StopMovement have no effect when physicsEnabled is false");
    return;
  }
  // Otherwise a start still waiting out its delay would set the piece moving again after the stop.
  pendingStart.Stop();
  rb->Hold();
  physicsModel.reset();
}

void TezGamePiece::Update() {
  if (!physicsModel) return;
  // With a frame of 0.02 seconds the share is 0.01, so a speed of 3 with a target of 2 becomes
  // 2.99. The clamp keeps a very long frame from overshooting, and the direction is kept.
  const float share = std::clamp(Engine::Current().clock.DeltaTime() * kSmoothness, 0.f, 1.f);
  rb->velocity = Lerp(rb->velocity, rb->velocity.Normalized() * physicsModel->speed, share);
}

void TezGamePiece::OnTouchStart() {
  GameManager& manager = *GameManager::Instance();
  if (!manager.IsWaitingForInput()) return;
  if (showHalo) ShowTapEffect(*this, TezGameJuiceHalo);
  manager.Process(*this);
}

}  // namespace tez
