/*
 * Covers the finished board with a star on a disc, and adds a ribbon of praise when the result was
 * perfect. The parts are built once in Awake, and Show and Hide then switch the whole object on
 * and off. A tap hides nothing by itself; it sends the event that TezPreGameController answers
 * with a new deal.
 */
#include "games/colourword/PreStar.h"

#include "catalogue/TezEvent.h"
#include "framework/pieces/Appearance.h"
#include "platform/device/Localisation.h"
#include "platform/scene/Touch.h"
#include "platform/scene/Tween.h"

namespace tez {

void PreStar::Awake() {
  auto& collider = Object().Add<Collider>();
  collider.radius = 2.1f;
  // A square of side 4.2 with corners of 2.1 is a circle, the same one that takes the tap.
  disc = &Object().Add<Box>(Vec2{2, 2} * collider.radius, collider.radius);
  sprite = &Object().Add<Sprite>("Sprite_Shape_Star", Vec2{3, 3});
  sprite->offset = {0, 0.15f};
  sprite->tint = TezColorDataConst::Color(TezColorType::Yellow);

  perfect = &Object().AddChild("Perfect");
  perfect->position = {0, -1.95f};
  auto& ribbon = perfect->Add<Box>(Vec2{3.6f, 0.95f}, 0.475f);
  ribbon.color = TezColorDataConst::Color(TezColorType::Red);
  auto& praise = perfect->Add<Label>(Localisation::Text("colourword/perfect"), 0.56f);
  praise.maxWidth = 3.1f;

  collider.layer = disc->layer = sprite->layer = ribbon.layer = praise.layer = SortingLayer::Overlay;
}

void PreStar::Show(bool isPerfect) {
  Object().SetActive(true);
  perfect->SetActive(isPerfect);
  // The last Show left both opaque, so they go back to transparent before fading in.
  sprite->color.a = disc->color.a = 0;
  Play(FadeTo(*sprite, 1, 0.2f)).Join(FadeTo(*disc, 1, 0.2f));
}

void PreStar::Hide() { Object().SetActive(false); }

void PreStar::OnTouchStart() { SendEvent(TezEvent::PRE_RESTART_GAME); }

}  // namespace tez
