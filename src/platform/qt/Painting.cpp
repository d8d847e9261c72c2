/*
 * Draws a list of world-space items with a QPainter, in two passes. Paint first drops what would
 * not be seen and gathers the labels' texts, so that Artwork can prepare them together; it then
 * draws what is left in list order, later items over earlier ones. Each item is laid out in its
 * own space by Extent, placed in the world by Placement, and brought to the painter by the camera.
 */
#include "platform/qt/Painting.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/qt/Artwork.h"
#include "platform/qt/BandHeight.h"
#include "platform/qt/RoundedBox.h"
#include "platform/qt/WidgetState.h"
#include "platform/scene/Global.h"

namespace tez {
namespace {

// From the item's own space, which has its position at the origin and y downwards, to the world.
QTransform Placement(const DrawItem& item) {
  // Applied to a point in reverse order: flipped, then turned, then moved. With the item at (10,
  // 5) and no rotation, its own point (0, 1) lands at (10, 4).
  QTransform placement = QTransform::fromTranslate(item.position.x, item.position.y);
  return placement.rotate(item.rotation).scale(1, -1);
}

// In the item's own space. A mirrored sprite has a negative size.
QRectF Extent(const DrawItem& item) {
  if (item.kind != DrawItem::Kind::Label) return {-item.size.x / 2, -item.size.y / 2, item.size.x, item.size.y};
  const Artwork::Lettering lettering = Artwork::Instance().LetteringOf(QString::fromStdString(item.content));
  // The height of a label is its em, and a width other than zero is a limit that may shrink it:
  // with a size of 6 by 2 and lettering 4 em wide, the em is min(2, 6 / 4) = 1.5. Centred, the ink
  // then moves left by 2 em, which is 3 units.
  double em = std::abs(item.size.y);
  if (item.size.x != 0 && lettering.width > 0) em = std::min(em, std::abs(item.size.x) / lettering.width);
  const double anchor = item.align == TextAlign::Left ? 0 : item.align == TextAlign::Center ? 0.5 : 1;
  const QRectF ink = lettering.ink.translated(-anchor * lettering.width, 0);
  return {ink.topLeft() * em, ink.size() * em};
}

// Images come in steps of size, so that a growing piece needs only a few. Small ones are made larger than they are
// drawn, which keeps them sharp at any position and angle.
QSize ImageSize(QSizeF pixels) {
  constexpr double kLargest = 2048;
  // Rounds up to the next power of the square root of two. A piece of 100 by 100 pixels is below
  // the oversampling limit, so it asks for 140 and gets 181. The floor of 4 keeps the logarithm
  // away from zero.
  const auto step = [](double length) { return std::exp2(std::ceil(2 * std::log2(std::max(length, 4.0))) / 2); };
  const double oversampling = pixels.width() * pixels.height() < 128 * 128 ? 1.4 : 1;
  return QSizeF(step(pixels.width() * oversampling), step(pixels.height() * oversampling))
      .boundedTo({kLargest, kLargest})
      .toSize();
}

void DrawInBands(QPainter& painter, const QRectF& target, const QImage& image) {
  const QRect pixels = painter.deviceTransform().mapRect(target).toAlignedRect().adjusted(-1, -1, 1, 1);
  if (pixels.height() <= kBandHeight) return painter.drawImage(target, image);
  const QTransform placement = painter.transform();
  // With the painter's own transform cleared, the inverse maps device pixels to its coordinates,
  // so the bands are cut on whole pixels whatever the item's rotation. The transform stays cleared
  // after the loop; Paint sets it anew for each item.
  painter.setTransform({});
  const QTransform fromPixels = painter.deviceTransform().inverted();
  for (int top = pixels.top(); top <= pixels.bottom(); top += kBandHeight) {
    painter.save();
    painter.setTransform(fromPixels);
    painter.setClipRect(QRect(pixels.left(), top, pixels.width(), kBandHeight), Qt::IntersectClip);
    painter.setTransform(placement);
    painter.drawImage(target, image);
    painter.restore();
  }
}

// Without the alpha, which is applied as the painter's opacity instead.
QRgb TintOf(const DrawItem& item) { return ToQt(item.color).rgb(); }

void PaintImage(QPainter& painter, const DrawItem& item, const QRectF& extent, double pixelsPerUnit) {
  const QSize size = ImageSize(extent.normalized().size() * pixelsPerUnit);
  const QString content = QString::fromStdString(item.content);
  Artwork& artwork = Artwork::Instance();
  const QImage image = item.kind == DrawItem::Kind::Label ? artwork.TextImage(content, size, TintOf(item))
                                                          : artwork.SpriteImage(content, size, TintOf(item));
  painter.translate(extent.topLeft());
  // From here one unit is one image pixel. The negative width of a mirrored sprite makes the scale
  // negative: an extent from 2 to -2 is drawn right to left.
  painter.scale(extent.width() / size.width(), extent.height() / size.height());
  // The padding smooths the edges, at a fraction of the cost.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setOpacity(item.color.a);
  DrawInBands(painter, {QPointF(-Artwork::kPadding, -Artwork::kPadding), image.size()}, image);
}

void PaintBox(QPainter& painter, const DrawItem& item, const QRectF& box) {
  const QColor ink = ToQt(item.color.WithAlpha(1));
  // A stroke of half the shorter side or more would leave no hole, so the box is filled: at 10 by
  // 6, a stroke of 2 gives a frame and one of 3 a solid box.
  const bool isFrame = item.stroke > 0 && item.stroke < std::min(box.width(), box.height()) / 2;
  painter.setOpacity(item.color.a);
  Global<RoundedBoxPainter>().Paint(painter, isFrame
                                                 ? RoundedBox{box, item.cornerRadius, item.stroke, Qt::transparent, ink}
                                                 : RoundedBox{box, item.cornerRadius, 0, ink});
}

}  // namespace

QTransform FitInto(Bounds bounds, const QRectF& area) {
  // The smaller scale fits both ways, and the rest is split evenly: bounds of 16 by 9 in an area
  // of 1600 by 1000 get a scale of 100, with 50 left above and below.
  const double scale = std::min(area.width() / bounds.Size().x, area.height() / bounds.Size().y);
  QTransform camera = QTransform::fromTranslate(area.center().x(), area.center().y());
  return camera.scale(scale, -scale).translate(-bounds.Center().x, -bounds.Center().y);
}

QRectF Footprint(const DrawItem& item, const QTransform& camera) {
  constexpr double kBlur = 2;
  return (Placement(item) * camera).mapRect(Extent(item).normalized()).adjusted(-kBlur, -kBlur, kBlur, kBlur);
}

void Paint(QPainter& painter, const DrawList& items, const QTransform& camera) {
  Artwork::Instance().BeginPicture();
  const QTransform toPainter = camera * painter.transform();
  // Taken from the camera without the item's placement, as a rotation would change m11.
  const double pixelsPerUnit = std::abs((camera * painter.deviceTransform()).m11());
  const QRectF clip = painter.hasClipping() ? painter.clipBoundingRect() : QRectF();
  struct Shown {
    const DrawItem* item;
    QRectF extent;
  };
  std::vector<Shown> shown;
  std::vector<Artwork::TextRequest> texts;
  for (const DrawItem& item : items) {
    if (item.color.a <= 0 || (item.kind != DrawItem::Kind::Box && item.content.empty())) continue;
    // The clip and the footprint are both in the painter's coordinates. Without clipping the
    // rectangle is null and nothing is dropped here.
    if (!clip.isNull() && !clip.intersects(Footprint(item, camera))) continue;
    const QRectF extent = Extent(item);
    if (std::min(std::abs(extent.width()), std::abs(extent.height())) * pixelsPerUnit < 0.1) continue;
    shown.push_back({&item, extent});
    if (item.kind == DrawItem::Kind::Label) {
      // Size and tint have to be worked out just as in PaintImage, or the text prepared is not the
      // one it asks for.
      texts.push_back(
          {QString::fromStdString(item.content), ImageSize(extent.normalized().size() * pixelsPerUnit), TintOf(item)});
    }
  }
  Artwork::Instance().PrepareTexts(texts);

  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  for (const auto& [item, extent] : shown) {
    painter.setTransform(Placement(*item) * toPainter);
    if (item->kind == DrawItem::Kind::Box) {
      PaintBox(painter, *item, extent.normalized());
    } else {
      PaintImage(painter, *item, extent, pixelsPerUnit);
    }
  }
  painter.restore();
}

}  // namespace tez
