#pragma once

#include <QPointer>
#include <QQuickItem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/scene/Lifetime.h"
#include "platform/ui/Value.h"

namespace tez {

// What the handles on one item share. It dies with the item.
struct WidgetState final : Lifetime {
  static std::shared_ptr<WidgetState> Of(QQuickItem& item);
  // Null unless a handle was made for the item.
  static WidgetState* Find(const QQuickItem& item);

  void Release();

  QQuickItem* item = nullptr;
  // The numbers that tweens change, by the property that mirrors them.
  std::map<std::string, float, std::less<>> animated;
  // Of a view's root item only.
  Weak<const Lifetime> owner;
  std::map<std::string, std::function<void(int)>> actions;
};

// The handler in the nearest view around the control that binds the action, or null.
const std::function<void(int)>* FindAction(const QQuickItem& control, const QString& action);

QColor ToQt(Color color);
QVariant ToQt(const Value& value);

}  // namespace tez
