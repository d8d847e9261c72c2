/*
 * Turns the cubes frame by frame. Cube::Update spends the elapsed time in fixed steps, which
 * change only the spin, and then turns the model by that spin over the whole frame, while CubeSpin
 * turns its model at a constant rate.
 */
#include "devtools/legacy/Toys.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Random.h"

namespace tez {
namespace {

constexpr float rotForceMag = 40;
constexpr float kSlowestSpin = 2;

constexpr float kPhysicsStep = 0.02f;
// That of a cube whose edge and mass are 1.
constexpr float kInertia = 1.f / 6;
// The share of its spin that the cube loses in a second.
constexpr float kAngularDrag = 0.2f;

}  // namespace

void Cube::Update() {
  const float seconds = Engine::Current().clock.DeltaTime();
  // What is left over waits for the next frame: 0.05 seconds run two steps and leave about 0.01.
  for (unsteppedSeconds += seconds; unsteppedSeconds >= kPhysicsStep; unsteppedSeconds -= kPhysicsStep) StepPhysics();

  const Vec3 degrees = angularVelocity * (seconds * 180 / std::numbers::pi_v<float>);
  model.Turn(degrees.y, degrees.x);
  Object().rotation = std::remainder(Object().rotation + degrees.z, 360.f);
}

void Cube::StepPhysics() {
  if (AngularSpeed() < kSlowestSpin) ApplyRotation();
  angularVelocity = angularVelocity * (1 - kAngularDrag * kPhysicsStep);
}

void Cube::ApplyRotation() {
  Vec3 insideUnitSphere;
  do {
    insideUnitSphere = {Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)};
  } while (insideUnitSphere.Length() > 1);
  const Vec3 torque = insideUnitSphere * Random::Range(-rotForceMag, rotForceMag);
  // The factor is 0.02 * 6 = 0.12, so one push changes the spin by at most 40 * 0.12 = 4.8 radians
  // per second.
  angularVelocity = angularVelocity + torque * (kPhysicsStep / kInertia);
}

void CubeSpin::Update() { model.Turn(speed * Engine::Current().clock.DeltaTime(), 0); }

}  // namespace tez
