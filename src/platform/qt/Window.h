#pragma once

#include <QPointer>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickWindow>
#include <memory>
#include <optional>
#include <set>
#include <string_view>

#include "platform/scene/Lifetime.h"
#include "platform/scene/Signal.h"

namespace tez {

class AlertDialog;
class AppBridge;
class KeyboardFocus;
class WorldItem;

// Makes what the views make ahead of need (the rows of a list just below its edge) a little at a time, after each
// frame, so that no single frame makes a whole row. A view still makes at once whatever it has to show.
class FrameIncubator final : public QQmlIncubationController {
 public:
  void Incubate();
  // Makes at once all that is still being made.
  void Finish();

 protected:
  void incubatingObjectCountChanged(int count) override;
};

// The one window: the world, and above it the canvas that the scene views fill. The canvas is 640 units wide and at
// least 9:16, scaled to the window and centred in it.
class Window final : public QQuickWindow, public Lifetime {
 public:
  // Made, still hidden, on first use. Needs a QGuiApplication.
  static Window& Instance();

  Window();
  ~Window() override;

  // Makes the root item of a file of assets/scenes, filling `slot` or else the canvas.
  QQuickItem& Load(std::string_view file, QQuickItem* slot);
  // Reads a file of assets/scenes, and the modules that it imports, on the QML loader's thread: it then loads sooner.
  void Prepare(std::string_view file);
  // Keeps the window's shape. A hidden window hears of its new size only once shown, too late for what it shows first.
  void ShrinkTo(const QSize& room);
  WorldItem& World() const { return *world; }
  // Makes at once what the views were making ahead of need.
  void FinishRowsAhead() { incubator.Finish(); }

  // Each file that Load makes, as it begins to make it.
  Signal<std::string_view> loading;

 protected:
  bool event(QEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  QQuickItem* Create(const QString& file, QQuickItem& parent);
  bool DeliverPress(QInputEvent& press);
  void LayOut();
  void ShowAlerts();
  void SettleFocus();
  // A screen has come up over the keys: an alert (`screen` null), or a screen that comes unasked, as the welcome does.
  void Interrupt(QQuickItem* screen, bool byItself);
  // Whether the screen that came up over the keys is still up.
  bool IsInterrupted() const;
  // Whether the key is one that such a screen must not take: one already down as it came up, or, for a screen that
  // came up by itself, one pressed within its first moments. Such a key's release is passed over as well.
  bool PassesOver(const QKeyEvent& event);

  QQmlEngine qml;
  FrameIncubator incubator;
  AppBridge* bridge;
  WorldItem* world;
  QQuickItem* canvas = nullptr;
  std::unique_ptr<AlertDialog> alertDialog;
  std::unique_ptr<KeyboardFocus> keyboard;
  // Whether the screens or the focus have changed since the focus was last settled.
  bool focusUnsettled = false;
  // The keys held down in this window, and those whose presses and releases the screen that came up over them passes
  // over.
  std::set<int> keysDown;
  std::set<int> passedOver;
  // Alerts::Opened() when last looked at. The screen that came up over the keys, unless that is an alert, and when it
  // came up, if it came up by itself.
  int alertsOpened = 0;
  QPointer<QQuickItem> interruptingScreen;
  bool alertInterrupts = false;
  std::optional<double> interruptedAt;
  // While an event of the player's is being delivered.
  bool deliveringInput = false;
};

}  // namespace tez
