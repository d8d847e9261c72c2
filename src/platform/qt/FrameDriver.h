#pragma once

#include <QDeadlineTimer>
#include <QTimer>
#include <chrono>
#include <optional>

#include "platform/qt/HandOff.h"

class QWindow;

namespace tez {

class Engine;

// Runs the engine's frames on the Qt event loop: at full rate while the engine is busy, and once a second, for its
// alarms, while it is not. It ends the event loop when the application has quit.
class FrameDriver final : public QObject {
 public:
  FrameDriver(Engine& engine, QWindow& window);
  ~FrameDriver() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void Wake();
  void RunFrame();
  void ScheduleFrame();
  void FinishQuitting();

  Engine& engine;
  QWindow& window;
  QTimer timer;
  bool asleep = true;
  std::chrono::steady_clock::time_point frameDue;
  std::optional<QDeadlineTimer> quitDeadline;
  HandOff wakeHandOff;
};

}  // namespace tez
