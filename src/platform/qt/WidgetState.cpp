/*
 * Keeps what the game knows about a scene item beside the item itself, in a dynamic property, so
 * that every lookup of an item reaches the same state. Release cuts the state off from its item,
 * on destruction or earlier when a view closes. FindAction leads from a control to the handler of
 * the view around it.
 */
#include "platform/qt/WidgetState.h"

#include <QColor>
#include <algorithm>

namespace tez {
namespace {

constexpr char kStateProperty[] = "_widgetState";

// Text and colours need Qt's own types; other values go into the variant unchanged.
struct VariantMaker {
  QVariant operator()(const std::string& text) const { return QString::fromStdString(text); }
  QVariant operator()(Color color) const { return ToQt(color); }
  QVariant operator()(const auto& other) const { return QVariant::fromValue(other); }
};

}  // namespace

std::shared_ptr<WidgetState> WidgetState::Of(QQuickItem& item) {
  if (auto known = item.property(kStateProperty).value<std::shared_ptr<WidgetState>>()) return known;
  auto state = std::make_shared<WidgetState>();
  state->item = &item;
  item.setProperty(kStateProperty, QVariant::fromValue(state));
  // The connection holds the state too, so it is still there to be released when the item goes.
  QObject::connect(&item, &QObject::destroyed, [state] { state->Release(); });
  return state;
}

// The plain pointer stays valid as long as the item's property holds the state; it is null for an
// item that never had one.
WidgetState* WidgetState::Find(const QQuickItem& item) {
  return item.property(kStateProperty).value<std::shared_ptr<WidgetState>>().get();
}

void WidgetState::Release() {
  EndLifetime();
  item = nullptr;
  actions.clear();
}

// Starts at the control and climbs, so the innermost view that knows the action wins. States
// without an owner are not views and are passed over.
const std::function<void(int)>* FindAction(const QQuickItem& control, const QString& action) {
  for (const QQuickItem* item = &control; item; item = item->parentItem()) {
    const WidgetState* state = WidgetState::Find(*item);
    if (!state || !state->owner) continue;
    const auto found = state->actions.find(action.toStdString());
    if (found != state->actions.end()) return &found->second;
  }
  return nullptr;
}

QColor ToQt(Color color) {
  // Colour channels may leave the range from 0 to 1, which QColor does not take as ordinary RGB:
  // 1.2 becomes 1.
  const auto unit = [](float channel) { return std::clamp(channel, 0.f, 1.f); };
  return QColor::fromRgbF(unit(color.r), unit(color.g), unit(color.b), unit(color.a));
}

QVariant ToQt(const Value& value) { return std::visit(VariantMaker(), value); }

}  // namespace tez
