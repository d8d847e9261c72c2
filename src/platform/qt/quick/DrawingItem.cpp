#include "platform/qt/quick/DrawingItem.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

#include "platform/qt/Painting.h"
#include "platform/qt/quick/SoftwareSurface.h"
#include "platform/ui/Value.h"

namespace tez {
namespace {

QImage Render(const Drawing& drawing, QSize pixels) {
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  Paint(painter, drawing.items, FitInto(drawing.bounds, image.rect()));
  // An image that was painted on keeps the painter's buffers.
  return image.copy();
}

}  // namespace

DrawingItem::DrawingItem() {
  setFlag(ItemHasContents);
  connect(this, &DrawingItem::contentChanged, this, &QQuickItem::update);
}

void DrawingItem::SetContent(const QVariant& drawing) {
  content = drawing;
  Q_EMIT contentChanged();
}

QSGNode* DrawingItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
  const auto drawing = content.value<Drawing>();
  const Vec2 extent = drawing.bounds.Size();
  if (drawing.items.empty() || extent.x <= 0 || extent.y <= 0 || size().isEmpty()) {
    delete old;
    return nullptr;
  }
  auto* node = old ? static_cast<QSGImageNode*>(old) : window()->createImageNode();
  // The software renderer copies the image to whole pixels. The others blend it to wherever the scaled canvas puts it,
  // which a small picture survives only with twice the pixels.
  const bool isCopied = SoftwareSurface::DrawsItself();
  const double scale = canvasScale * window()->effectiveDevicePixelRatio() * (isCopied || width() > 160 ? 1 : 2);
  const QImage image = Render(drawing, {qCeil(width() * scale), qCeil(height() * scale)});
  node->setTexture(window()->createTextureFromImage(image));
  node->setOwnsTexture(true);
  node->setFiltering(isCopied ? QSGTexture::Nearest : QSGTexture::Linear);
  node->setSourceRect(image.rect());
  node->setRect(boundingRect());
  return node;
}

void DrawingItem::itemChange(ItemChange change, const ItemChangeData& value) {
  if (change == ItemDevicePixelRatioHasChanged) update();
  QQuickItem::itemChange(change, value);
}

}  // namespace tez
