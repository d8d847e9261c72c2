/*
 * Draws the engine's world in a Qt Quick item and turns presses on it into world positions for
 * Touch. Refresh collects the current draw list, compares it with the one kept from last time and
 * asks Qt to repaint where they differ. The painting comes later and uses the kept list and
 * camera, so both must be stored together.
 */
#include "platform/qt/WorldItem.h"

#include <algorithm>
#include <span>

#include "platform/qt/Painting.h"
#include "platform/qt/quick/Stage.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Touch.h"

namespace tez {
namespace {

// What the camera shows when no stage is visible.
Bounds DefaultView() { return Bounds::Around({}, {20.f / 3, 2 * Engine::Current().cameraSize}); }

// Equal items at the end are dropped first, and the rest are compared place by place. Going from
// A, B, C to X, A, B, C thus leaves only X, where places alone would make all four differ. A
// changed item counts twice: its old footprint has to be cleared and its new one painted.
QRectF ChangedArea(std::span<const DrawItem> before, std::span<const DrawItem> after, const QTransform& camera) {
  while (!before.empty() && !after.empty() && before.back() == after.back()) {
    before = before.first(before.size() - 1);
    after = after.first(after.size() - 1);
  }
  QRectF area;
  for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
    if (i < before.size() && i < after.size() && before[i] == after[i]) continue;
    if (i < before.size()) area |= Footprint(before[i], camera);
    if (i < after.size()) area |= Footprint(after[i], camera);
  }
  return area;
}

}  // namespace

WorldItem::WorldItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAcceptedMouseButtons(Qt::LeftButton);
  setOpaquePainting(true);
  setOpacity(0);
}

QTransform WorldItem::Camera() const {
  const Stage* stage = Stage::Current();
  const Vec2 eye = Engine::Current().cameraPosition;
  const QTransform fit = stage ? FitInto(stage->WorldBounds(), mapRectFromItem(stage, stage->boundingRect()))
                               : FitInto(DefaultView(), boundingRect());
  // Qt applies the left factor first: with the eye at (2, 0), the world point (2, 0) lands where
  // the fit puts the origin.
  return QTransform::fromTranslate(-eye.x, -eye.y) * fit;
}

void WorldItem::Refresh() {
  DrawList items = CollectDrawList();
  const QTransform camera = Camera();
  if (camera != shownCamera) {
    // Not update(): a partial one before the next paint would replace it.
    update(boundingRect().toAlignedRect());
  } else if (const QRect area = (ChangedArea(shown, items, camera) & boundingRect()).toAlignedRect(); !area.isEmpty()) {
    update(area);
  }
  shown = std::move(items);
  shownCamera = camera;
  // An empty world costs the menus nothing, and still takes presses.
  setOpacity(shown.empty() ? 0 : 1);
}

void WorldItem::paint(QPainter* painter) { Paint(*painter, shown, shownCamera); }

void WorldItem::mousePressEvent(QMouseEvent* event) {
  // Otherwise the window has delivered it already.
  if (Touch::Instance().blockedByWidgets) Press(event->position());
}

void WorldItem::Press(QPointF position) const {
  // The position is in this item's units. If the camera only scaled by 50, a press at 100 would be
  // at 2 in the world.
  const QPointF point = Camera().inverted().map(position);
  Touch::Instance().Press({static_cast<float>(point.x()), static_cast<float>(point.y())});
}

}  // namespace tez
