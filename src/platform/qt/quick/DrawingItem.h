#pragma once

#include <QQuickPaintedItem>

namespace tez {

// Draws a Drawing, as large as fits.
class DrawingItem : public QQuickPaintedItem {
  Q_OBJECT
  Q_PROPERTY(QVariant drawing READ Content WRITE SetContent NOTIFY contentChanged)

 public:
  QVariant Content() const { return content; }
  void SetContent(const QVariant& drawing);

  void paint(QPainter* painter) override;

 Q_SIGNALS:
  void contentChanged();

 private:
  QVariant content;
};

}  // namespace tez
