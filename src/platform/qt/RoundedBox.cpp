/*
 * Draws rounded boxes from small cached images instead of filling each outline anew. Paint
 * converts the box to device pixels, and an Axis for each direction cuts out the straight middle
 * and says which part of the image goes where. ImageOf finds or draws the shortened shape, and
 * DrawPiece copies or stretches its parts into place. Boxes that differ only in whole pixels of
 * position or in the length of their straight sides thus share an image.
 */
#include "platform/qt/RoundedBox.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/qt/BandHeight.h"

namespace tez {
namespace {

QPainterPath Outline(const RoundedBox& shape, double inset) {
  const QRectF& box = shape.box;
  // The inset comes off after the radius is limited to half the box, so inner and outer curves
  // keep one centre: radius 8 with inset 2 gives 6.
  const double corner = std::max(0.0, std::min({shape.radius, box.width() / 2, box.height() / 2}) - inset);
  QPainterPath path;
  path.addRoundedRect(box.adjusted(inset, inset, -inset, -inset), corner, corner);
  return path;
}

void Fill(QPainter& painter, const RoundedBox& shape) {
  painter.setRenderHint(QPainter::Antialiasing);
  // The fill reaches halfway under the border, which then covers its smoothed edge.
  if (shape.color.alpha() > 0) painter.fillPath(Outline(shape, shape.borderWidth / 2), shape.color);
  if (shape.borderWidth <= 0) return;
  // Two outlines in one path leave the inner one empty under the path's default odd-even rule, so
  // only the ring is filled.
  QPainterPath border = Outline(shape, 0);
  border.addPath(Outline(shape, shape.borderWidth));
  painter.fillPath(border, shape.borderColor);
}

// One direction of a box on the screen, and of its image, in which the straight stretch is a single pixel.
struct Axis {
  struct Piece {
    int source, sourceLength, target, targetLength;
  };

  // From 10.3 to 110.6 with corner 8, the edges become 10.25 and 110.5, origin 10, full 101, end 9
  // and cut 82. The image shape starts at 0.25 and is 18.25 long, which takes 19 pixels: 9 for
  // each end and one between, stretched over 83.
  Axis(double from, double to, double corner) {
    from = std::round(from * 4) / 4;
    to = std::round(to * 4) / 4;
    const int origin = qFloor(from);
    const int full = qCeil(to) - origin;
    // The extra pixel makes room for a start that lies a fraction into the first pixel, so no
    // curve reaches the stretched one.
    const int end = qCeil(corner) + 1;
    const int cut = std::max(0, full - 2 * end - 1);
    start = from - origin;
    length = to - from - cut;
    pieces[0] = {0, cut ? end : full, origin, cut ? end : full};
    // The other two pieces stay empty, and Paint skips them because an empty rectangle intersects
    // nothing.
    if (cut == 0) return;
    pieces[1] = {end, 1, origin + end, cut + 1};
    pieces[2] = {end + 1, end, origin + full - end, end};
  }

  // Of the shape in the image.
  double start;
  double length;
  std::array<Piece, 3> pieces{};
};

// The source is as high as the target, or a single row.
void DrawPiece(QPainter& painter, const QRect& target, const QImage& image, const QRect& source) {
  for (int row = 0; row < target.height(); row += kBandHeight) {
    const QRect band(target.x(), target.y() + row, target.width(), std::min(kBandHeight, target.height() - row));
    if (source.height() > 1) {
      painter.drawImage(band, image, QRect(source.x(), source.y() + row, source.width(), band.height()));
    } else if (source.width() > 1) {
      painter.drawImage(band, image, source);
    } else if (const QColor inside = image.pixelColor(source.topLeft()); inside.alpha() > 0) {
      painter.fillRect(band, inside);
    }
  }
}

}  // namespace

void RoundedBoxPainter::Paint(QPainter& painter, const RoundedBox& shape) {
  const QTransform toPixels = painter.deviceTransform();
  const double scale = toPixels.m11();
  // Pieces of an image fit only an upright box scaled alike both ways; anything else is filled
  // directly.
  if (toPixels.isRotating() || scale <= 0 || !qFuzzyCompare(scale, toPixels.m22())) return Fill(painter, shape);

  const QRectF box = toPixels.mapRect(shape.box);
  const double radius = std::min({shape.radius * scale, box.width() / 2, box.height() / 2});
  const double border = shape.borderWidth * scale;
  const Axis across(box.left(), box.right(), std::max(radius, border));
  const Axis down(box.top(), box.bottom(), std::max(radius, border));
  if (across.length <= 0 || down.length <= 0) return;
  // Rounding lets nearly equal shapes find the same image, since the cache compares exactly: a
  // radius of 8.04 becomes 8.
  const QImage image = ImageOf({{across.start, down.start, across.length, down.length},
                                std::round(radius * 8) / 8,
                                std::round(border * 32) / 32,
                                shape.color,
                                shape.borderColor});

  painter.save();
  painter.resetTransform();
  // Cancels what the device itself adds to the transform, so that the coordinates below are device
  // pixels. The clip must be read after this, as it is given in the painter's current coordinates.
  painter.setTransform(painter.deviceTransform().inverted());
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform, false);
  const QRectF clip = painter.hasClipping() ? painter.clipBoundingRect() : box;
  for (const Axis::Piece& row : down.pieces) {
    for (const Axis::Piece& column : across.pieces) {
      const QRect target(column.target, row.target, column.targetLength, row.targetLength);
      const QRect source(column.source, row.source, column.sourceLength, row.sourceLength);
      if (clip.intersects(target)) DrawPiece(painter, target, image, source);
    }
  }
  painter.restore();
}

QImage RoundedBoxPainter::ImageOf(const RoundedBox& shape) {
  if (const QImage* known = images.object(shape)) return *known;
  QImage canvas(qCeil(shape.box.right()), qCeil(shape.box.bottom()), QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  QPainter painter(&canvas);
  Fill(painter, shape);
  // An image that was painted on keeps the painter's buffers, which are far larger than itself.
  QImage image = canvas.copy();
  // The cost is in bytes, like the cache's limit. The cache owns its copy and may delete it at
  // once if it is too large, so the local one is returned.
  images.insert(shape, new QImage(image), image.sizeInBytes());
  return image;
}

}  // namespace tez
