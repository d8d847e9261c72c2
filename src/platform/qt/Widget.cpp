/*
 * Gives game code access to the items of a loaded scene by name: finding them, reading and writing
 * their properties, animating them and calling their functions. A Widget is a handle on the
 * WidgetState shared by all handles on the same item. Once that state is released its item is
 * null, and from then on reads give empty values while writes and calls do nothing. A wrong widget
 * or property name on a live item throws instead, so a mismatch between code and scene shows up
 * early.
 */
#include "platform/ui/Widget.h"

#include <fmt/core.h>

#include <QQmlProperty>
#include <deque>
#include <stdexcept>

#include "platform/qt/WidgetState.h"

namespace tez {
namespace {

// Breadth first, so that a view's own names win over those inside the controls it uses.
QQuickItem& Descendant(QQuickItem* scope, std::string_view name) {
  const QString wanted = QString::fromUtf8(name.data(), qsizetype(name.size()));
  std::deque<QQuickItem*> open;
  // A null scope leaves the queue empty and ends in the same exception as an unknown name. The
  // scope itself is never a match, only what lies below it.
  if (scope) open.push_back(scope);
  for (; !open.empty(); open.pop_front()) {
    for (QQuickItem* child : open.front()->childItems()) {
      if (child->objectName() == wanted) return *child;
      open.push_back(child);
    }
  }
  throw std::runtime_error(fmt::format("The scene has no widget named \"{}\"", name));
}

// Goes depth first, each item before its children. A hidden item is skipped with all that it
// contains.
void CollectVisible(const QQuickItem& scope, const QString& name, std::vector<QQuickItem*>& found) {
  for (QQuickItem* child : scope.childItems()) {
    if (!child->isVisible()) continue;
    if (child->objectName() == name) found.push_back(child);
    CollectVisible(*child, name, found);
  }
}

QQmlProperty PropertyOf(QQuickItem& item, const char* name) {
  QQmlProperty property(&item, QLatin1String(name));
  if (!property.isValid()) {
    throw std::runtime_error(
        fmt::format("The widget \"{}\" has no property \"{}\"", item.objectName().toStdString(), name));
  }
  return property;
}

// The empty variant for a released item converts to false, 0 or an empty text in the getters.
QVariant Read(const WidgetState& state, const char* property) {
  return state.item ? PropertyOf(*state.item, property).read() : QVariant();
}

}  // namespace

Widget::Widget(const Widget& scope, std::string_view name)
    : state(WidgetState::Of(Descendant(scope.state->item, name))) {}

Widget::Widget(const Widget& scope, std::string_view name, const char* requiredProperty) : Widget(scope, name) {
  // Nothing is read here; the call only throws if the property is missing, so the error comes when
  // the widget is looked up and not at its first use.
  PropertyOf(*state->item, requiredProperty);
}

std::vector<Widget> Widget::FindVisible(std::string_view name) const {
  std::vector<QQuickItem*> items;
  if (state->item) CollectVisible(*state->item, QString::fromUtf8(name.data(), qsizetype(name.size())), items);
  std::vector<Widget> widgets;
  widgets.reserve(items.size());
  for (QQuickItem* item : items) widgets.push_back(Widget(WidgetState::Of(*item)));
  return widgets;
}

// A released widget has no parent to offer and returns itself.
Widget Widget::Parent() const { return state->item ? Widget(WidgetState::Of(*state->item->parentItem())) : *this; }

void Widget::SetScale(float scale) const { Set("scale", scale); }

void Widget::SetOpacity(float opacity) const { Set("opacity", opacity); }

void Widget::Set(const char* property, const Value& value) const {
  if (!state->item) return;
  const QVariant variant = ToQt(value);
  if (!PropertyOf(*state->item, property).write(variant)) {
    throw std::runtime_error(fmt::format("The property \"{}\" of the widget \"{}\" takes no {}", property,
                                         state->item->objectName().toStdString(), variant.typeName()));
  }
  // Keeps the animation's number in step with a direct write. If opacity was animated to 0 and is
  // then set to 1, the next animation starts from 1.
  if (const auto mirror = state->animated.find(property); mirror != state->animated.end()) {
    mirror->second = variant.toFloat();
  }
}

bool Widget::GetBool(const char* property) const { return Read(*state, property).toBool(); }

double Widget::GetNumber(const char* property) const { return Read(*state, property).toDouble(); }

std::string Widget::GetText(const char* property) const { return Read(*state, property).toString().toStdString(); }

Motion Widget::Animate(const char* property, float to, float seconds) const {
  // Only the first animation of a property takes its start from the item; later ones go on from
  // the number kept here.
  auto& [name, number] = *state->animated.try_emplace(property, Read(*state, property).toFloat()).first;
  // The motion changes the number in the map, and each update passes it on to the item. Both
  // references point into that entry, so it must stay in place while the motion runs; the captured
  // widget holds the state that owns it.
  return tez::Animate(*state, number, to, seconds).OnUpdate([widget = *this, &name = name, &number = number] {
    widget.Set(name.c_str(), number);
  });
}

const Lifetime& Widget::Life() const { return *state; }

void Widget::Call(const char* function) const {
  if (state->item) QMetaObject::invokeMethod(state->item, function);
}

}  // namespace tez
