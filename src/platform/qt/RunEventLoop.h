#pragma once

#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <functional>
#include <stop_token>

namespace tez {

// Lets a worker's job wait for Qt: runs the loop until something quits it, the time is up or the job is told to stop.
// With `done`, a quit only ends the wait once `done` holds, so that a signal may wake it to look.
inline void RunEventLoop(QEventLoop& loop, std::chrono::milliseconds limit, const std::stop_token& stop,
                         const std::function<bool()>& done = {}) {
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  timer.start(limit);
  const std::stop_callback onStop(stop,
                                  [&] { QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection); });
  do {
    loop.exec();
  } while (done && !done() && timer.isActive() && !stop.stop_requested());
}

}  // namespace tez
