#pragma once

#include <QQuickItem>

namespace tez {

// The first item of that objectName that shows in full and takes input, or null.
inline const QQuickItem* FindVisibleItem(const QQuickItem& scope, const QString& name) {
  if (!scope.isVisible() || !scope.isEnabled() || scope.opacity() < 1) return nullptr;
  if (scope.objectName() == name) return &scope;
  for (const QQuickItem* child : scope.childItems()) {
    if (const QQuickItem* found = FindVisibleItem(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace tez
