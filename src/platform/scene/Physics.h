#pragma once

#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/Geometry.h"
#include "platform/scene/Roster.h"

class b2Body;
class b2World;

namespace tez {

// An axis along which a moving body keeps its position.
enum class Freeze { None, PositionX, PositionY };

// A disc that bounces off walls and other discs without friction or loss. Until it is launched it is an obstacle that
// follows its object. The object's parents must not move, turn or scale.
class RigidBody final : public Component {
 public:
  explicit RigidBody(float radius) : radius(radius) {}

  void Launch(Vec2 startVelocity, Freeze frozenAxis = Freeze::None);
  void Hold();
  bool IsMoving() const { return moving; }

  // Read and write at any time; it has an effect only while the body moves.
  Vec2 velocity;

 private:
  friend class Physics;

  void Awake() override;
  void OnDisable() override;
  void BeforeStep(b2World& world);
  void AfterStep();

  const float radius;
  bool moving = false;
  Freeze freeze = Freeze::None;
  b2Body* body = nullptr;
};

// Four walls that keep moving bodies inside an area.
class Walls final : public Component {
 public:
  explicit Walls(Bounds area) : area(area) {}

 private:
  void OnEnable() override;
  void OnDisable() override;

  const Bounds area;
  b2Body* body = nullptr;
};

class Physics {
 public:
  Physics();
  ~Physics();

  void Step(float seconds);
  bool IsBusy() const { return movingCount > 0; }

 private:
  friend class RigidBody;
  friend class Walls;

  std::unique_ptr<b2World> world;
  Roster<RigidBody> bodies;
  int movingCount = 0;
};

}  // namespace tez
