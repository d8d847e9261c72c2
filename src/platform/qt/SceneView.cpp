/*
 * Ties a loaded scene item to an owner and to named action handlers, and takes it down again. The
 * constructors have Window load the item, at the top or inside a slot, and the handlers wait in
 * its WidgetState, where FindAction looks for them.
 */
#include "platform/ui/SceneView.h"

#include "platform/qt/Artwork.h"
#include "platform/qt/WidgetState.h"
#include "platform/qt/Window.h"

namespace tez {
namespace {

// Items without a state are passed over, but their children are still visited.
void ReleaseAll(const QQuickItem& item) {
  if (WidgetState* state = WidgetState::Find(item)) state->Release();
  for (const QQuickItem* child : item.childItems()) ReleaseAll(*child);
}

}  // namespace

SceneView::SceneView(const Lifetime& owner, std::string_view file)
    : Widget(WidgetState::Of(Window::Instance().Load(file, nullptr))) {
  state->owner = owner;
}

SceneView::SceneView(const Lifetime& owner, std::string_view file, const Widget& slot)
    : Widget(WidgetState::Of(Window::Instance().Load(file, slot.state->item))) {
  state->owner = owner;
}

void SceneView::Prepare(std::string_view file) { Window::Instance().Prepare(file); }

void SceneView::ForgetPictures() { Artwork::Instance().ForgetBeforeNextPicture(); }

SceneView::~SceneView() {
  // Kept in a local, since releasing the state sets its item to null.
  QQuickItem* root = state->item;
  if (!root) return;
  // The items live on until the event loop deletes them, so their handlers and lifetimes are ended
  // here.
  ReleaseAll(*root);
  root->setVisible(false);
  // Not at once: one of its own buttons may be what closes the view.
  root->deleteLater();
}

void SceneView::On(std::string action, std::function<void()> handler) const {
  On(std::move(action), [handler = std::move(handler)](int /*argument*/) { handler(); });
}

void SceneView::On(std::string action, std::function<void(int)> handler) const {
  // A second handler for the same action replaces the first.
  state->actions[std::move(action)] = std::move(handler);
}

}  // namespace tez
