#include "framework/pieces/TapEffects.h"

#include <algorithm>
#include <optional>

#include "framework/TezLogicController.h"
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

// The play area of the game that the piece belongs to, if it belongs to one.
std::optional<Bounds> PlayAreaOf(const TezGamePiece& piece) {
  for (const SceneObject* object = &piece.Object(); object; object = object->Parent()) {
    if (const auto* game = object->Get<TezLogicController>()) return game->GameBounds();
  }
  return std::nullopt;
}

// As much of the effect's growth as keeps the flash inside the play area, and never less than the piece itself.
float GrowthInside(const Sprite& sprite, const TezGamePiece& piece, float growth) {
  const auto area = PlayAreaOf(piece);
  const Vec2 scale = piece.Object().scale;
  const float radius = std::max(sprite.size.x * sprite.scale.x * scale.x, sprite.size.y * sprite.scale.y * scale.y) / 2;
  if (!area || radius <= 0) return growth;
  const Vec2 centre = piece.Position() + sprite.offset * scale.x;
  const float room =
      std::min({centre.x - area->min.x, area->max.x - centre.x, centre.y - area->min.y, area->max.y - centre.y});
  return std::clamp(room / radius, 1.0f, growth);
}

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

  Play(FadeTo(sprite, 0, time)).Join(ScaleTo(sprite, sprite.scale * GrowthInside(sprite, piece, effect.growth), time));
  pool->Despawn(sprite.Object(), time + 0.1);
}

}  // namespace tez
