/*
 * Carries values and calls between the program and its QML scenes. Window sets the scale and the
 * keyboard flag, and bindings follow them through the change signals. In the other direction, a
 * control's trigger looks up the handler bound in the views around it and runs it.
 */
#include "platform/qt/quick/AppBridge.h"

#include "platform/device/Localisation.h"
#include "platform/qt/WidgetState.h"

namespace tez {

void AppBridge::SetScale(double value) {
  // The new value is stored before the signal, so bindings read it at once. Setting the same value
  // again wakes none of them.
  if (std::exchange(scale, value) != value) Q_EMIT scaleChanged();
}

void AppBridge::SetKeyboardInUse(bool value) {
  if (std::exchange(keyboardInUse, value) != value) Q_EMIT keyboardInUseChanged();
}

QString AppBridge::text(const QString& term) const {
  return QString::fromStdString(Localisation::Text(term.toStdString()));
}

QString AppBridge::pluralTerm(const QString& term, int count) const {
  return QString::fromStdString(Localisation::PluralTerm(term.toStdString(), count));
}

void AppBridge::trigger(QQuickItem* control, const QString& action, int argument) const {
  const auto* bound = FindAction(*control, action);
  if (!bound) {
    qWarning("Nothing is bound to the action \"%s\"", qUtf8Printable(action));
    return;
  }
  // A copy, because the handler may close its own view. An exception must not unwind through the QML engine.
  const std::function<void(int)> handler = *bound;
  try {
    handler(argument);
  } catch (const std::exception& failure) {
    qCritical("The action \"%s\" failed: %s", qUtf8Printable(action), failure.what());
  }
}

}  // namespace tez
