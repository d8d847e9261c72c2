/*
 * Sets up three cards with a toy on each: a cube that gets random pushes, a cube that spins
 * steadily and a ball made of circles. AddToy makes the card with its caption and returns a bare
 * child object, which Awake then fills.
 */
#include "devtools/legacy/LegacyView.h"
#include "devtools/legacy/Toys.h"
#include "framework/pieces/Appearance.h"
#include "platform/scene/Templates.h"

namespace tez {
namespace {

// Each toy on a card of its own.
class ToyScene final : public Component {
  void Awake() override {
    SceneObject& tumbling = AddToy("Cube", 3.08f);
    // The inner call runs first, so the model exists before the component that keeps a reference
    // to it.
    tumbling.Add<Cube>(tumbling.Add<CubeModel>());

    SceneObject& spinning = AddToy("CubeSpin", 0);
    spinning.Add<CubeSpin>(spinning.Add<CubeModel>());

    SceneObject& ball = AddToy("Ball", -3.08f);
    ball.Add<Ball>();
    ball.Add<Sprite>("circle_fill").color = TezColorDataConst::Color(TezColorType::Yellow);
    ball.Add<Sprite>("circle_fill", Vec2{0.2f, 0.2f}).offset = {-0.2f, 0.2f};
  }

  SceneObject& AddToy(const std::string& name, float y) {
    SceneObject& card = AddCard(Object(), "Card", {0, y}, {6, 2.84f});
    auto& caption = card.Add<Label>(name, 0.36f);
    caption.align = TextAlign::Left;
    caption.offset = {-2.6f, 0};
    caption.color = kSlate;

    SceneObject& toy = card.AddChild(name);
    // Right of the card's centre, to leave room for the caption on the left.
    toy.position = {1, 0};
    toy.scale = {1.35f, 1.35f};
    return toy;
  }

  LegacyView view{*this, "Scene toys", "One cube tumbles, one spins, and the ball does nothing at all."};
};

const Template kScene(
    "LegacyToys", [](SceneObject& scene) { scene.Add<ToyScene>(); }, Template::Kind::Scene);

}  // namespace
}  // namespace tez
