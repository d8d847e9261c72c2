/*
 * Paints a rounded box through the window's own QPainter, and only under Qt Quick's software
 * renderer. A change of look or size asks for an update, which copies the item's properties into a
 * SurfaceNode for render to use.
 */
#include "platform/qt/quick/SoftwareSurface.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>

#include "platform/qt/RoundedBox.h"
#include "platform/scene/Global.h"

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
    Global<RoundedBoxPainter>().Paint(painter, shape);
  }

  // Promises that render stays within rect(), which the renderer relies on when it works out what
  // to repaint.
  RenderingFlags flags() const override { return BoundedRectRendering; }
  QRectF rect() const override { return shape.box; }

  QQuickWindow* window = nullptr;
  RoundedBox shape;
};

}  // namespace

SoftwareSurface::SoftwareSurface() {
  // Without ItemHasContents Qt does not call updatePaintNode, so no node is made where there is no
  // QPainter to fetch.
  if (!DrawsItself()) return;
  setFlag(ItemHasContents);
  connect(this, &SoftwareSurface::lookChanged, this, &QQuickItem::update);
}

bool SoftwareSurface::DrawsItself() { return QQuickWindow::sceneGraphBackend() == QLatin1String("software"); }

QSGNode* SoftwareSurface::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
  auto* node = old ? static_cast<SurfaceNode*>(old) : new SurfaceNode;
  node->window = window();
  node->shape = {boundingRect(), radius, borderWidth, color, borderColor};
  // A reused node does not notice that its fields have changed; unmarked, the old look could stay
  // on screen.
  node->markDirty(QSGNode::DirtyMaterial);
  return node;
}

void SoftwareSurface::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  // A mere move leaves the box as it is, since the node's matrix carries the position.
  if (now.size() != before.size()) Q_EMIT lookChanged();
}

}  // namespace tez
