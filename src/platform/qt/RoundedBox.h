#pragma once

#include <QCache>
#include <QColor>
#include <QImage>
#include <QRectF>

class QPainter;

namespace tez {

// A rounded rectangle, with its border inside `box`.
struct RoundedBox {
  bool operator==(const RoundedBox&) const = default;
  friend size_t qHash(const RoundedBox& shape, size_t seed) {
    const QRectF& box = shape.box;
    return qHashMulti(seed, box.x(), box.y(), box.width(), box.height(), shape.radius, shape.color.rgba());
  }

  QRectF box;
  double radius = 0;
  double borderWidth = 0;
  QColor color;
  QColor borderColor;
};

// Filling a long smooth outline is the dearest thing that the software renderer does. This fills it once without its
// straight stretches, keeps that small image, and puts the box together from nine pieces of it. Edges are placed to a
// quarter of a pixel.
class RoundedBoxPainter {
 public:
  void Paint(QPainter& painter, const RoundedBox& shape);

 private:
  QImage ImageOf(const RoundedBox& shape);

  QCache<RoundedBox, QImage> images{512 * 1024};
};

}  // namespace tez
