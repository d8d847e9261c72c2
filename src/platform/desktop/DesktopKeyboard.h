#pragma once

#include <QObject>
#include <memory>

#include "platform/device/Keyboard.h"

namespace tez {

// Feeds the application's key presses to an open keyboard entry. Enter confirms it and Escape cancels it.
class DesktopKeyboard final : public QObject, public Lifetime {
 public:
  DesktopKeyboard();

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;

  std::weak_ptr<KeyboardEntry> current;
};

}  // namespace tez
