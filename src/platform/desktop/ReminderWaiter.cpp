#include "platform/desktop/ReminderWaiter.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDir>
#include <QEventLoop>
#include <QFileSystemWatcher>
#include <QSaveFile>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <memory>
#include <optional>
#include <thread>

#include "platform/desktop/ReminderAutostart.h"
#include "platform/desktop/ReminderFile.h"
#include "platform/device/DesktopEntry.h"

namespace tez {
namespace {

// Timers stand still while the computer sleeps, so the calendar is read again this often.
constexpr std::chrono::milliseconds kLongestNap = std::chrono::minutes(1);

// The session bus that the waiter was started in. A bus that has gone (the session that started the waiter has ended,
// and the waiter outlived it) is tried once more at its address, where a restarted bus would be.
class SessionBus {
 public:
  SessionBus() { Connect(); }
  SessionBus(const SessionBus&) = delete;
  ~SessionBus() {
    returns.reset();
    QDBusConnection::disconnectFromBus(kName);
  }

  bool IsThere() {
    if (!bus.isConnected()) Connect();
    return bus.isConnected();
  }

  // Whether the desktop took the notification. A service that took it but answered later than the call waits has it,
  // and shows it once it catches up: asking it again would show it twice, and once more for each time it was too slow.
  // The bus answers "no reply" as well for a service that went away without answering, which took nothing, and for a
  // bus that went away during the call: the first is asked again once it is back, the second leaves the rest to the
  // next log-in.
  bool Show(const Notification& notification) {
    constexpr uint kReplacesNone = 0;
    constexpr int kDefaultTimeout = -1;
    if (!IsThere()) return false;
    // To the service's own connection, which no later service takes over.
    const QString owner = NotificationsOwner();
    auto call = QDBusMessage::createMethodCall(owner.isEmpty() ? kNotifications : owner,
                                               "/org/freedesktop/Notifications", kNotifications, "Notify");
    call << QString("Tezmind") << kReplacesNone << QString(kDesktopId) << QString::fromStdString(notification.title)
         << QString::fromStdString(notification.text).toHtmlEscaped() << QStringList()
         << QVariantMap{{"desktop-entry", QString(kDesktopId)}, {"sound-name", "message-new-instant"}}
         << kDefaultTimeout;
    const QDBusMessage reply = bus.call(call);
    if (reply.type() == QDBusMessage::ReplyMessage) return true;
    if (QDBusError(reply).type() != QDBusError::NoReply || !bus.isConnected()) return false;
    // The one that the bus started for the call, where none ran, or the one that was called, still there.
    const QString now = NotificationsOwner();
    return !now.isEmpty() && (owner.isEmpty() || now == owner);
  }

  // Ends the nap when a notification service comes, such as one started again after it went away.
  void WakeOnReturn(QEventLoop& nap) {
    returns = std::make_unique<QDBusServiceWatcher>(kNotifications, bus, QDBusServiceWatcher::WatchForRegistration);
    QObject::connect(returns.get(), &QDBusServiceWatcher::serviceRegistered, &nap, &QEventLoop::quit);
  }

  // Ends the nap when the bus goes away.
  void WakeOnLoss(QEventLoop& nap) {
    bus.connect({}, "/org/freedesktop/DBus/Local", "org.freedesktop.DBus.Local", "Disconnected", &nap, SLOT(quit()));
  }

 private:
  static constexpr const char* kName = "reminders";
  static constexpr const char* kNotifications = "org.freedesktop.Notifications";

  // The unique name of the service's connection, or empty when none has the service's name.
  QString NotificationsOwner() const {
    const QDBusReply<QString> owner = bus.interface()->serviceOwner(kNotifications);
    return owner.isValid() ? owner.value() : QString();
  }

  void Connect() {
    QDBusConnection::disconnectFromBus(kName);
    bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, kName);
  }

  QDBusConnection bus{kName};
  std::unique_ptr<QDBusServiceWatcher> returns;
};

// Whether the process that noted itself in a set's lock is on its way out: killed, ending, or gone, but still holding
// the lock until its last thread has let go of its files, which on a busy machine takes a while.
bool IsEnding(const QByteArray& holder) {
  bool isNumber = false;
  const int process = holder.trimmed().toInt(&isNumber);
  // A waiter that has just claimed the set, and not yet noted itself.
  if (!isNumber || process <= 0) return false;
  QFile status(QString("/proc/%1/stat").arg(process));
  if (!status.open(QIODevice::ReadOnly)) return true;
  // The fields after the name, which may hold spaces: the state is the first, the flags the seventh, and the pending
  // signals the twenty-ninth.
  const QByteArray line = status.readAll();
  const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
  if (fields.size() < 29) return true;
  constexpr unsigned kExiting = 0x4;
  constexpr unsigned long long kKill = 1ULL << (SIGKILL - 1);
  return fields[0] == "Z" || fields[0] == "X" || (fields[6].toUInt() & kExiting) != 0 ||
         (fields[28].toULongLong() & kKill) != 0;
}

// Held until the process ends, so that two waiters started on one set (the game's, and the autostart's after a log-out
// that left the first running) show it once. One that finds the set held by a waiter on its way out waits for it to
// let go, however long that takes, since the set would otherwise not be shown until the next log-in. A holder that
// this one cannot see (in another process namespace) counts as on its way out too; so that neither that one nor one
// stuck on its way out keeps it busy, it looks less and less often, up to a few seconds apart.
bool ClaimSet(const QString& file) {
  const QByteArray name = QFile::encodeName(file + ".lock");
  constexpr auto kLongestPause = std::chrono::milliseconds(4000);
  auto pause = std::chrono::milliseconds(20);
  for (;;) {
    const int lock = open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (lock < 0) return false;
    while (flock(lock, LOCK_EX | LOCK_NB) != 0) {
      const bool isHeld = errno == EWOULDBLOCK;
      QByteArray holder(32, '\0');
      holder.resize(std::max<ssize_t>(pread(lock, holder.data(), holder.size(), 0), 0));
      if (!isHeld || !IsEnding(holder)) {
        close(lock);
        return false;
      }
      std::this_thread::sleep_for(pause);
      pause = std::min(pause * 2, kLongestPause);
    }
    // A waiter that has shown the whole set removes its lock on the way out: one taken after that guards nothing.
    struct stat held {};
    struct stat named {};
    if (fstat(lock, &held) == 0 && stat(name.constData(), &named) == 0 && held.st_dev == named.st_dev &&
        held.st_ino == named.st_ino) {
      // Unnoted, or half noted, it counts as alive to the others, as it is.
      const QByteArray self = QByteArray::number(getpid());
      static_cast<void>(ftruncate(lock, 0) == 0 && pwrite(lock, self.constData(), self.size(), 0) == self.size());
      return true;
    }
    close(lock);
  }
}

// The progress through a set sits beside it, since rewriting the set itself could bring back one that the game has just
// deleted. A progress file left without its set is harmless.
constexpr const char* kShownSuffix = ".shown";

std::optional<UtcTime> ShownUntil(const QString& file) {
  QFile progress(file + kShownSuffix);
  bool isNumber = false;
  const Ticks::rep ticks = progress.open(QIODevice::ReadOnly) ? progress.readAll().trimmed().toLongLong(&isNumber) : 0;
  return isNumber ? std::optional(UtcTime(Ticks(ticks))) : std::nullopt;
}

// Should it fail, a waiter started after a restart shows the last one again.
void NoteShown(const QString& file, UtcTime shown) {
  if (!QFile::exists(file)) return;
  QSaveFile progress(file + kShownSuffix);
  if (progress.open(QIODevice::WriteOnly)) {
    progress.write(QByteArray::number(static_cast<qlonglong>(shown.time_since_epoch().count())));
    static_cast<void>(progress.commit());
  }
}

}  // namespace

WaitOutcome WaitForReminders(const std::string& file, const std::string& autostartEntry) {
  int argumentCount = 0;
  const QCoreApplication application(argumentCount, nullptr);
  const QString path = QFileInfo(QString::fromStdString(file)).absoluteFilePath();
  const QString entry = QString::fromStdString(autostartEntry);
  auto pending = ReminderFile::Read(path);
  if (!pending) {
    // Its set is gone for good, and a later log-in should not try it again.
    if (!entry.isEmpty() && !QFile::exists(path)) ReminderAutostart::RemoveIfNaming(entry, path);
    return WaitOutcome::Unreadable;
  }
  if (!ClaimSet(path)) return WaitOutcome::AlreadyWaited;
  if (const auto shown = ShownUntil(path)) std::erase_if(*pending, [&](const auto& it) { return it.when <= *shown; });

  QEventLoop nap;
  SessionBus bus;
  bus.WakeOnLoss(nap);
  bus.WakeOnReturn(nap);
  QTimer alarm;
  // The folder, since a rewrite replaces the file, and the game deletes the folder with it.
  QFileSystemWatcher watcher({QFileInfo(path).absolutePath()});
  QObject::connect(&alarm, &QTimer::timeout, &nap, &QEventLoop::quit);
  QObject::connect(&watcher, &QFileSystemWatcher::directoryChanged, &nap, &QEventLoop::quit);

  const Clock clock(std::nullopt);
  while (!pending->empty() && QFile::exists(path)) {
    // Its session is over: the next log-in's waiter takes the set from where this one came.
    if (!bus.IsThere()) return WaitOutcome::HandedOver;
    const UtcTime now = clock.UtcNow();
    const auto firstLater = std::ranges::upper_bound(*pending, now, {}, &Notification::when);
    if (firstLater == pending->begin()) {
      alarm.start(std::min(kLongestNap, std::chrono::ceil<std::chrono::milliseconds>(firstLater->when - now)));
      nap.exec();
      continue;
    }
    // Several are due after a long sleep, and one is enough.
    const UtcTime shown = std::prev(firstLater)->when;
    if (!bus.Show(*std::prev(firstLater))) {
      if (!bus.IsThere()) return WaitOutcome::HandedOver;
      // The bus is there, but the desktop's notification service did not answer, or went away: the next nap, which
      // its return ends, tries again.
      alarm.start(kLongestNap);
      nap.exec();
      continue;
    }
    pending->erase(pending->begin(), firstLater);
    if (!pending->empty()) NoteShown(path, shown);
  }
  if (pending->empty()) {
    if (!entry.isEmpty()) ReminderAutostart::RemoveIfNaming(entry, path);
    QFile::remove(path);
  }
  QFile::remove(path + kShownSuffix);
  QFile::remove(path + ".lock");
  return WaitOutcome::Delivered;
}

}  // namespace tez
