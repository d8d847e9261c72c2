#pragma once

#include <QQuickItem>

#include "platform/scene/Geometry.h"

namespace tez {

// Marks the place of a scene where the world shows. While it is visible the camera fits `worldBounds` into it.
class Stage : public QQuickItem {
  Q_OBJECT
  // In world units, from the bottom left corner.
  Q_PROPERTY(QRectF worldBounds MEMBER worldBounds NOTIFY worldBoundsChanged)

 public:
  Stage();

  // The newest visible one, or null.
  static const Stage* Current();
  Bounds WorldBounds() const;

 Q_SIGNALS:
  void worldBoundsChanged();

 private:
  QRectF worldBounds{-10.0 / 3, -5, 20.0 / 3, 10};
};

}  // namespace tez
