#pragma once

#include <QRectF>
#include <QTransform>

#include "platform/scene/Drawable.h"

class QPainter;

namespace tez {

// Maps world units to those of `area`, so that `bounds` is centred in it and as large as fits.
QTransform FitInto(Bounds bounds, const QRectF& area);

// Where `camera` puts the item.
QRectF Footprint(const DrawItem& item, const QTransform& camera);

void Paint(QPainter& painter, const DrawList& items, const QTransform& camera);

}  // namespace tez
