#include "platform/qt/quick/SoftwareSurface.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <algorithm>

namespace tez {
namespace {

struct SurfaceNode final : QSGRenderNode {
  void render(const RenderState* state) override {
    // An empty region means that none of the surface shows.
    const QRegion* clip = state->clipRegion();
    if (clip && clip->isEmpty()) return;
    auto& painter = *static_cast<QPainter*>(
        window->rendererInterface()->getResource(window, QSGRendererInterface::PainterResource));
    if (clip) painter.setClipRegion(*clip);
    painter.setTransform(matrix()->toTransform());
    painter.setOpacity(inheritedOpacity());
    painter.setRenderHint(QPainter::Antialiasing);
    if (fillColor.alpha() > 0) painter.fillPath(fill, fillColor);
    if (!border.isEmpty()) painter.fillPath(border, borderColor);
  }

  RenderingFlags flags() const override { return BoundedRectRendering; }
  QRectF rect() const override { return bounds; }

  QQuickWindow* window = nullptr;
  QRectF bounds;
  QPainterPath fill;
  QPainterPath border;
  QColor fillColor;
  QColor borderColor;
};

QPainterPath Rounded(const QRectF& box, double radius, double inset) {
  const double corner = std::max(0.0, std::min({radius, box.width() / 2, box.height() / 2}) - inset);
  QPainterPath path;
  path.addRoundedRect(box.adjusted(inset, inset, -inset, -inset), corner, corner);
  return path;
}

}  // namespace

SoftwareSurface::SoftwareSurface() {
  if (!DrawsItself()) return;
  setFlag(ItemHasContents);
  connect(this, &SoftwareSurface::lookChanged, this, &QQuickItem::update);
}

bool SoftwareSurface::DrawsItself() { return QQuickWindow::sceneGraphBackend() == QLatin1String("software"); }

QSGNode* SoftwareSurface::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
  auto* node = old ? static_cast<SurfaceNode*>(old) : new SurfaceNode;
  const QRectF box = boundingRect();
  node->window = window();
  node->bounds = box;
  node->fill = Rounded(box, radius, borderWidth / 2);
  node->border = {};
  if (borderWidth > 0) {
    node->border = Rounded(box, radius, 0);
    node->border.addPath(Rounded(box, radius, borderWidth));
  }
  node->fillColor = color;
  node->borderColor = borderColor;
  node->markDirty(QSGNode::DirtyMaterial);
  return node;
}

void SoftwareSurface::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) Q_EMIT lookChanged();
}

}  // namespace tez
