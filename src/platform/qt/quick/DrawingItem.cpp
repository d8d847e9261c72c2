#include "platform/qt/quick/DrawingItem.h"

#include "platform/qt/Painting.h"
#include "platform/ui/Value.h"

namespace tez {

void DrawingItem::SetContent(const QVariant& drawing) {
  content = drawing;
  update();
  Q_EMIT contentChanged();
}

void DrawingItem::paint(QPainter* painter) {
  const auto drawing = content.value<Drawing>();
  if (drawing.bounds.Size().x <= 0 || drawing.bounds.Size().y <= 0) return;
  Paint(*painter, drawing.items, FitInto(drawing.bounds, boundingRect()));
}

}  // namespace tez
