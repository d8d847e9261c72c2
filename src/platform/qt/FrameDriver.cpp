/*
 * Re-arms one single-shot timer as a frame ends, so that the delay to the next is chosen anew.
 * RunFrame runs the engine, and ScheduleFrame then sets `asleep` and the delay; Wake cuts an idle
 * wait short. Work given on other threads reaches Wake as a posted event, input through the
 * window's event filter, and the rest through a check before the event loop blocks.
 */
#include "platform/qt/FrameDriver.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QWindow>
#include <algorithm>
#include <cstdlib>

#include "platform/scene/Engine.h"
#include "platform/scene/EngineLog.h"
#include "platform/ui/Application.h"

namespace tez {
namespace {

using namespace std::chrono_literals;

constexpr auto kIdleInterval = 1s;
constexpr auto kLongestQuit = 3s;

// Posted by whichever thread gave the engine work, for the main thread to wake the frames.
QEvent::Type WakeEvent() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

}  // namespace

FrameDriver::FrameDriver(Engine& engine, QWindow& window) : engine(engine), window(window) {
  timer.setSingleShot(true);
  timer.setTimerType(Qt::PreciseTimer);
  connect(&timer, &QTimer::timeout, this, &FrameDriver::RunFrame);

  // Whatever gave the engine work, the event loop passes here before it sleeps.
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
    if (asleep && (this->engine.IsBusy() || Application::Instance().IsQuitRequested())) Wake();
  });
  engine.SetWaker([this] {
    auto* wake = new QEvent(WakeEvent());
    wakeHandOff.Give();
    QCoreApplication::postEvent(this, wake);
  });
  window.installEventFilter(this);
  connect(&window, &QWindow::visibilityChanged, this, [this](QWindow::Visibility visibility) {
    const bool away = visibility == QWindow::Hidden || visibility == QWindow::Minimized;
    this->engine.SetBackground(away || Application::Instance().IsQuitRequested());
  });
  Wake();
}

// The waker captures this object, so the engine has to let go of it before the object is gone.
FrameDriver::~FrameDriver() { engine.SetWaker({}); }

bool FrameDriver::event(QEvent* event) {
  // A wake-up was made on the thread that posted it.
  wakeHandOff.TakeOver();
  if (event->type() != WakeEvent()) return QObject::event(event);
  Wake();
  return true;
}

// A press may change the world without making the engine busy, and that still has to be drawn.
bool FrameDriver::eventFilter(QObject* /*watched*/, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchEnd:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: Wake(); break;
    default: break;
  }
  return false;
}

void FrameDriver::Wake() {
  if (!std::exchange(asleep, false)) return;
  engine.clock.SkipIdleTime();
  frameDue = std::chrono::steady_clock::now();
  timer.start(0);
}

void FrameDriver::RunFrame() {
  if (std::exchange(asleep, false)) engine.clock.SkipIdleTime();
  try {
    engine.RunFrame();
  } catch (const std::exception& failure) {
    EngineLog::Write(LogLevel::Exception, failure.what());
    QCoreApplication::exit(EXIT_FAILURE);
    // The timer is not armed again and `asleep` stays false, so a later Wake starts no frame while
    // the loop ends.
    return;
  }
  if (Application::Instance().IsQuitRequested()) FinishQuitting();
  ScheduleFrame();
}

void FrameDriver::ScheduleFrame() {
  asleep = !engine.IsBusy() && !quitDeadline;
  if (asleep) {
    timer.start(kIdleInterval);
    return;
  }
  const auto now = std::chrono::steady_clock::now();
  // Counting from the last due time keeps the fractions that the rounding drops: at 60 frames a
  // second, dues of 16.67 and 33.33 ms fire near 17 and 33. After a late frame the count restarts
  // from now, without a burst to catch up.
  frameDue = std::max(now, frameDue + std::chrono::nanoseconds(1s) / engine.targetFrameRate);
  timer.start(std::chrono::round<std::chrono::milliseconds>(frameDue - now));
}

// The first call sets the deadline and hides the window. The deadline also keeps ScheduleFrame
// from going to sleep, so this is asked again after each frame until nothing holds the quit or the
// time is up.
void FrameDriver::FinishQuitting() {
  if (!quitDeadline) {
    quitDeadline.emplace(kLongestQuit);
    window.hide();
  }
  if (!Application::Instance().IsQuitHeld() || quitDeadline->hasExpired()) QCoreApplication::exit(EXIT_SUCCESS);
}

}  // namespace tez
