#pragma once

#include <QQuickItem>

namespace tez {

// `App` in QML: all that a scene may ask of the program.
class AppBridge : public QObject {
  Q_OBJECT
  // Window pixels to a unit of the canvas.
  Q_PROPERTY(double scale MEMBER scale NOTIFY scaleChanged)
  // Whether the player's last press was of a key, rather than of the pointer or a finger.
  Q_PROPERTY(bool keyboardInUse MEMBER keyboardInUse NOTIFY keyboardInUseChanged)

 public:
  void SetScale(double value);
  void SetKeyboardInUse(bool value);

  Q_INVOKABLE QString text(const QString& term) const;
  // The term of the plural form that the language puts after that count: "menu/streak" and 0 give "menu/streak/one"
  // in French, "menu/streak/other" in English.
  Q_INVOKABLE QString pluralTerm(const QString& term, int count) const;
  Q_INVOKABLE void trigger(QQuickItem* control, const QString& action, int argument) const;
  // A screen's main action has come or gone: the window puts the focus on the main action of the screen on top.
  Q_INVOKABLE void offerFocus() { Q_EMIT focusOffered(); }

 Q_SIGNALS:
  void scaleChanged();
  void focusOffered();
  void keyboardInUseChanged();

 private:
  double scale = 1;
  bool keyboardInUse = false;
};

}  // namespace tez
