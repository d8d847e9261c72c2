#pragma once

#include <QColor>
#include <QQuickItem>

namespace tez {

// A rounded rectangle for the software renderer, whose own has jagged corners and seams on a scaled canvas. Under any
// other renderer it draws nothing.
class SoftwareSurface : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QColor color MEMBER color NOTIFY lookChanged)
  Q_PROPERTY(QColor borderColor MEMBER borderColor NOTIFY lookChanged)
  Q_PROPERTY(double borderWidth MEMBER borderWidth NOTIFY lookChanged)
  Q_PROPERTY(double radius MEMBER radius NOTIFY lookChanged)
  Q_PROPERTY(bool drawsItself READ DrawsItself CONSTANT)

 public:
  SoftwareSurface();

  static bool DrawsItself();

 Q_SIGNALS:
  void lookChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
  void geometryChange(const QRectF& now, const QRectF& before) override;

 private:
  QColor color = Qt::transparent;
  QColor borderColor = Qt::transparent;
  double borderWidth = 0;
  double radius = 0;
};

}  // namespace tez
