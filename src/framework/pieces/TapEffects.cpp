#include "framework/pieces/TapEffects.h"

#include "framework/pieces/TezGamePiece.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Tween.h"

namespace tez {
namespace {

void BuildEffect(SceneObject& object) {
  auto& sprite = object.Add<Sprite>();
  sprite.layer = TezGameLayer::JuiceBG;
  sprite.order = 1;
}

const Template kHalo(TezGameJuiceHalo.templateName, BuildEffect);
const Template kPop(TezGameJuicePop.templateName, BuildEffect);
const Template kTilePop(TezGameJuicePop018.templateName, BuildEffect);

}  // namespace

void ShowTapEffect(const TezGamePiece& piece, const TapEffect& effect, float time) {
  Pool* pool = Pool::Of(piece.Object());
  const Sprite& original = *piece.spriteRenderer;
  if (!pool || original.image.empty()) return;

  auto& sprite = pool->Spawn<Sprite>(effect.templateName, piece.Position());
  sprite.Object().scale = piece.Object().scale;
  sprite.Object().rotation = piece.Object().rotation;
  sprite.image = original.image;
  sprite.size = original.size;
  sprite.scale = original.scale;
  sprite.offset = original.offset;
  // Tiles are white pieces with a tint, and a white flash would not show on the ground.
  const bool isTile = piece.ColorType() == TezColorType::White && original.tint != kWhite;
  sprite.color = (isTile ? kSlate : TezColorDataConst::Color(piece.ColorType())).WithAlpha(effect.startAlpha);

  Play(FadeTo(sprite, 0, time)).Join(ScaleTo(sprite, sprite.scale * effect.growth, time));
  pool->Despawn(sprite.Object(), time + 0.1);
}

}  // namespace tez
