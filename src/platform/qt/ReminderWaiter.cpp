#include "platform/qt/ReminderWaiter.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QEventLoop>
#include <QFileSystemWatcher>
#include <QTimer>
#include <algorithm>

#include "platform/qt/ReminderFile.h"

namespace tez {
namespace {

// Timers stand still while the computer sleeps, so the calendar is read again this often.
constexpr std::chrono::milliseconds kLongestNap = std::chrono::minutes(1);

void Show(const Notification& notification, const QString& icon) {
  constexpr const char* kService = "org.freedesktop.Notifications";
  constexpr uint kReplacesNone = 0;
  constexpr int kDefaultTimeout = -1;
  auto call = QDBusMessage::createMethodCall(kService, "/org/freedesktop/Notifications", kService, "Notify");
  call << QString("Tezmind") << kReplacesNone << icon << QString::fromStdString(notification.title)
       << QString::fromStdString(notification.text).toHtmlEscaped() << QStringList()
       << QVariantMap{{"sound-name", "message-new-instant"}} << kDefaultTimeout;

  // A fresh connection each time, since the bus may have been restarted in the days between two reminders.
  constexpr const char* kConnection = "reminder";
  QDBusConnection::connectToBus(QDBusConnection::SessionBus, kConnection).call(call);
  QDBusConnection::disconnectFromBus(kConnection);
}

}  // namespace

bool WaitForReminders(const std::string& file) {
  int argumentCount = 0;
  const QCoreApplication application(argumentCount, nullptr);
  const QFileInfo location(QString::fromStdString(file));
  const QString path = location.absoluteFilePath();
  auto pending = ReminderFile::Read(path);
  if (!pending) return false;

  QEventLoop nap;
  QTimer alarm;
  QFileSystemWatcher watcher({path});
  QObject::connect(&alarm, &QTimer::timeout, &nap, &QEventLoop::quit);
  QObject::connect(&watcher, &QFileSystemWatcher::fileChanged, &nap, &QEventLoop::quit);

  const Clock clock(std::nullopt);
  while (!pending->empty() && QFile::exists(path)) {
    const UtcTime now = clock.UtcNow();
    const auto firstLater = std::ranges::upper_bound(*pending, now, {}, &Notification::when);
    if (firstLater == pending->begin()) {
      alarm.start(std::min(kLongestNap, std::chrono::ceil<std::chrono::milliseconds>(firstLater->when - now)));
      nap.exec();
    } else {
      // Several are due after a long sleep, and one is enough.
      Show(*std::prev(firstLater), location.absoluteDir().filePath(ReminderFile::kIconName));
      pending->erase(pending->begin(), firstLater);
    }
  }
  QFile::remove(path);
  return true;
}

}  // namespace tez
