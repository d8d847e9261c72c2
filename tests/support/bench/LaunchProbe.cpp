/*
 * Reports from inside a Qt program when it has drawn, and closes it on request. The plugin creates
 * a Watcher, which filters the application's events until the first Quick window is shown, then
 * checks each swapped frame for the wanted item.
 */
#include "LaunchProbe.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <cstdio>
#include <utility>

#include "VisibleItem.h"

namespace tez {
namespace {

class Watcher final : public QObject {
 public:
  explicit Watcher(QString itemName) : itemName(std::move(itemName)) {
    QCoreApplication::instance()->installEventFilter(this);
  }

 private:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = event->type() == QEvent::Show ? qobject_cast<QQuickWindow*>(watched) : nullptr;
    if (!window) return false;
    // One window is enough; later ones are not watched.
    QCoreApplication::instance()->removeEventFilter(this);
    frames = connect(window, &QQuickWindow::frameSwapped, this, [this, window] { OnFrame(*window); });
    auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, window);
    connect(input, &QSocketNotifier::activated, window, [input, window] {
      // A descriptor at its end stays readable, so the notifier would otherwise keep firing.
      input->setEnabled(false);
      window->close();
    });
    return false;
  }

  void OnFrame(const QQuickWindow& window) {
    // Stays connected while the item is missing, so the next frame is checked too.
    if (!itemName.isEmpty() && !FindVisibleItem(*window.contentItem(), itemName)) return;
    // Makes sure that the line is printed once only.
    disconnect(frames);
    std::puts("drawn");
    std::fflush(stdout);
  }

  const QString itemName;
  QMetaObject::Connection frames;
};

}  // namespace

QObject* LaunchProbe::create(const QString& /*key*/, const QString& itemName) { return new Watcher(itemName); }

}  // namespace tez
