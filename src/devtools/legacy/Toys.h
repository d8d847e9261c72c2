#pragma once

#include <cmath>

#include "devtools/legacy/CubeModel.h"

namespace tez {

// Keeps a cube tumbling: whenever it turns too slowly, it gets a random push. The engine's physics is flat, so it steps
// its own.
class Cube final : public Component {
 public:
  explicit Cube(CubeModel& model) : model(model) {}

  // In radians per second.
  float AngularSpeed() const { return angularVelocity.Length(); }

 private:
  struct Vec3 {
    float Length() const { return std::hypot(x, y, z); }
    Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }

    float x = 0;
    float y = 0;
    float z = 0;
  };

  void Awake() override { WantUpdates(); }
  void Update() override;
  void StepPhysics();
  void ApplyRotation();

  CubeModel& model;
  Vec3 angularVelocity;
  float unsteppedSeconds = 0;
};

// Turns a cube steadily about its up axis.
class CubeSpin final : public Component {
 public:
  explicit CubeSpin(CubeModel& model) : model(model) {}

  // In degrees per second.
  float speed = 10;

 private:
  void Awake() override { WantUpdates(); }
  void Update() override;

  CubeModel& model;
};

// Only marks its object.
class Ball final : public Component {};

}  // namespace tez
