#pragma once

#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <stop_token>

namespace tez {

// Lets a worker's job wait for Qt: runs the loop until something quits it, the time is up or the job is told to stop.
inline void RunEventLoop(QEventLoop& loop, std::chrono::milliseconds limit, const std::stop_token& stop) {
  QTimer::singleShot(limit, &loop, &QEventLoop::quit);
  const std::stop_callback onStop(stop,
                                  [&] { QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection); });
  loop.exec();
}

}  // namespace tez
