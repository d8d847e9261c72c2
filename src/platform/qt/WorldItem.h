#pragma once

#include <QQuickPaintedItem>

#include "platform/scene/Drawable.h"

namespace tez {

// Draws the engine's world, and hands it the presses that no widget took.
class WorldItem final : public QQuickPaintedItem {
 public:
  explicit WorldItem(QQuickItem* parent);

  // Catches up with the engine, repainting only what has changed.
  void Refresh();
  // From world units to this item's.
  QTransform Camera() const;
  void Press(QPointF position) const;

  void paint(QPainter* painter) override;

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  DrawList shown;
  QTransform shownCamera;
};

}  // namespace tez
