/*
 * Moves discs through a Box2D world while the scene objects stay the authority on position. Each
 * step copies positions and velocities into the bodies, lets the world advance, then copies the
 * results of moving bodies back. A disc's body is created in its first step and removed on
 * disabling. The count of moving bodies decides whether stepping happens at all, so Launch and
 * Hold must keep it exact.
 */
#include "platform/scene/Physics.h"

#include <box2d/box2d.h>

#include "platform/scene/Global.h"
#include "platform/scene/SceneObject.h"

namespace tez {
namespace {

constexpr float kLongestStep = 1.f / 50;
constexpr float kWallThickness = 2;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }
Vec2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }

void AddElasticFixture(b2Body& body, const b2Shape& shape) {
  b2FixtureDef fixture;
  fixture.shape = &shape;
  fixture.density = 1;
  fixture.friction = 0;
  fixture.restitution = 1;
  // With a threshold of 0 even the slowest impact bounces instead of sticking.
  fixture.restitutionThreshold = 0;
  body.CreateFixture(&fixture);
}

void Remove(b2Body*& body) {
  if (body) body->GetWorld()->DestroyBody(body);
  body = nullptr;
}

}  // namespace

void RigidBody::Awake() { Global<Physics>().bodies.Add(*this); }

void RigidBody::OnDisable() {
  Hold();
  Remove(body);
}

void RigidBody::Launch(Vec2 startVelocity, Freeze frozenAxis) {
  // A disabled body is never stepped, so counting it as moving would keep the physics busy for
  // nothing.
  if (!IsEnabled()) return;
  if (!std::exchange(moving, true)) ++Global<Physics>().movingCount;
  velocity = startVelocity;
  freeze = frozenAxis;
}

void RigidBody::Hold() {
  if (std::exchange(moving, false)) --Global<Physics>().movingCount;
  velocity = {};
}

void RigidBody::BeforeStep(b2World& world) {
  const b2Vec2 position = ToBox2D(Object().position);
  if (!body) {
    b2BodyDef definition;
    definition.position = position;
    definition.fixedRotation = true;
    definition.allowSleep = false;
    body = world.CreateBody(&definition);
    b2CircleShape disc;
    // The scale is read only here; a later change shows once the body has been removed and
    // rebuilt.
    disc.m_radius = radius * std::abs(Object().scale.x);
    AddElasticFixture(*body, disc);
  }
  body->SetType(moving ? b2_dynamicBody : b2_kinematicBody);
  // Catches objects moved by other code, and also a frozen axis: AfterStep did not copy that
  // coordinate, so the body is put back on its line.
  if (body->GetPosition() != position) body->SetTransform(position, 0);
  body->SetLinearVelocity(moving ? ToBox2D(velocity) : b2Vec2_zero);
}

void RigidBody::AfterStep() {
  if (!moving) return;
  const Vec2 position = FromBox2D(body->GetPosition());
  velocity = FromBox2D(body->GetLinearVelocity()) *
             Vec2{freeze == Freeze::PositionX ? 0.f : 1.f, freeze == Freeze::PositionY ? 0.f : 1.f};
  if (freeze != Freeze::PositionX) Object().position.x = position.x;
  if (freeze != Freeze::PositionY) Object().position.y = position.y;
}

void Walls::OnEnable() {
  const b2BodyDef definition;
  body = Global<Physics>().world->CreateBody(&definition);
  // Puts each wall's inner face on the edge of the area: a width of 10 gives a reach of 6, and a
  // wall of half thickness 1 starts at 5.
  const Vec2 reach = area.Size() / 2 + Vec2{kWallThickness, kWallThickness} / 2;
  for (const Vec2 side : {Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, -1}, Vec2{0, 1}}) {
    b2PolygonShape wall;
    wall.SetAsBox(side.x != 0 ? kWallThickness / 2 : reach.x, side.y != 0 ? kWallThickness / 2 : reach.y,
                  ToBox2D(area.Center() + side * reach), 0);
    AddElasticFixture(*body, wall);
  }
}

void Walls::OnDisable() { Remove(body); }

Physics::Physics() : world(std::make_unique<b2World>(b2Vec2_zero)) {
  // Carrying a bounce's impulse into the next step would add to it.
  world->SetWarmStarting(false);
}

// Defined here because destroying the world needs the complete b2World, which the header only
// declares.
Physics::~Physics() = default;

void Physics::Step(float seconds) {
  if (!IsBusy() || seconds <= 0) return;
  const std::vector<RigidBody*> enabled = bodies.Enabled();
  // Splits long frames evenly: 0.05 seconds divided by 0.02 is 2.5, so three steps of about 0.0167
  // run.
  const int steps = static_cast<int>(std::ceil(seconds / kLongestStep));
  for (int i = 0; i < steps; ++i) {
    for (RigidBody* body : enabled) body->BeforeStep(*world);
    world->Step(seconds / static_cast<float>(steps), kVelocityIterations, kPositionIterations);
    for (RigidBody* body : enabled) body->AfterStep();
  }
}

}  // namespace tez
