/*
 * Keeps the stages in order of construction, so the last match in Current is the newest; a
 * QPointer turns null when its stage dies, and the next constructor drops it.
 */
#include "platform/qt/quick/Stage.h"

#include <QPointer>
#include <vector>

#include "platform/scene/Global.h"

namespace tez {
namespace {

using Stages = std::vector<QPointer<Stage>>;

}  // namespace

Stage::Stage() {
  std::erase(Global<Stages>(), nullptr);
  Global<Stages>().emplace_back(this);
}

const Stage* Stage::Current() {
  const Stage* current = nullptr;
  for (const auto& stage : Global<Stages>()) {
    if (stage && stage->isVisible() && !stage->size().isEmpty()) current = stage;
  }
  return current;
}

Bounds Stage::WorldBounds() const {
  const auto point = [](QPointF corner) { return Vec2{float(corner.x()), float(corner.y())}; };
  // Qt's top left has the smaller y, which is the bottom in the world.
  return {point(worldBounds.topLeft()), point(worldBounds.bottomRight())};
}

}  // namespace tez
