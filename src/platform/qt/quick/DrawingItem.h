#pragma once

#include <QQuickItem>

namespace tez {

// Draws a Drawing, as large as fits. It is no QQuickPaintedItem, because under the software renderer that would keep
// its image twice.
class DrawingItem : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QVariant drawing READ Content WRITE SetContent NOTIFY contentChanged)
  Q_PROPERTY(double canvasScale MEMBER canvasScale NOTIFY contentChanged)

 public:
  DrawingItem();

  QVariant Content() const { return content; }
  void SetContent(const QVariant& drawing);

 Q_SIGNALS:
  void contentChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  QVariant content;
  double canvasScale = 1;
};

}  // namespace tez
