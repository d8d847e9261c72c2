/*
 * Turns each set of notifications into a file of its own and a detached process that shows them.
 * The constructor settles the paths and subscribes Replace to new sets. Replace deletes the set
 * before, then has StartWaiter write the file, then the autostart entry, and start the process
 * last, so that it finds its set in place.
 */
#include "platform/desktop/DesktopReminders.h"

#include <QDir>
#include <QProcess>
#include <QUuid>

#include "platform/desktop/ReminderAutostart.h"
#include "platform/desktop/ReminderFile.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EngineLog.h"

namespace tez {

// Initialised in the order of declaration: autostartEntry is derived from folder, so folder must
// stay declared before it.
DesktopReminders::DesktopReminders(QString waiterProgram, QString autostartFolder)
    : waiterProgram(std::move(waiterProgram)),
      folder(QDir(Engine::Current().dataDir / "reminders").absolutePath()),
      autostartEntry(autostartFolder.isEmpty() ? QString() : ReminderAutostart::EntryPath(autostartFolder, folder)) {
  Notifications::Instance().replaced.Connect(*this, [this](const auto& notifications) { Replace(notifications); });
}

void DesktopReminders::Replace(const std::vector<Notification>& notifications) const {
  // The waiter of the set before sees its file go, and ends.
  QDir(folder).removeRecursively();
  if (notifications.empty()) {
    // With nothing pending, the next log-in has no waiter to start.
    if (!autostartEntry.isEmpty()) QFile::remove(autostartEntry);
    return;
  }
  if (StartWaiter(notifications)) return;
  EngineLog::Write(LogLevel::Warning, "Could not hand the reminders to " + waiterProgram.toStdString());
}

bool DesktopReminders::StartWaiter(const std::vector<Notification>& notifications) const {
  const QDir directory(folder);
  // A fresh name each time, so that the earlier waiter, which checks that its own path exists,
  // cannot mistake this set for its own.
  const QString path = directory.filePath(QUuid::createUuid().toString(QUuid::Id128) + ".json");
  if (!directory.mkpath(".") || !ReminderFile::Write(path, notifications)) return false;

  QStringList arguments{path};
  if (!autostartEntry.isEmpty()) {
    arguments = QStringList{"--autostart", autostartEntry, path};
    // A failure here costs only the start after a log-in; the waiter is still started now.
    if (!ReminderAutostart::Write(autostartEntry, waiterProgram, arguments)) {
      EngineLog::Write(LogLevel::Warning,
                       "The reminders will not outlive a restart: cannot write " + autostartEntry.toStdString());
    }
  }

  // The waiter may run for two weeks, and must not hold on to a terminal, a pipe or a directory of ours.
  QProcess waiter;
  waiter.setProgram(waiterProgram);
  waiter.setArguments(arguments);
  waiter.setWorkingDirectory(QDir::rootPath());
  waiter.setStandardInputFile(QProcess::nullDevice());
  waiter.setStandardOutputFile(QProcess::nullDevice());
  waiter.setStandardErrorFile(QProcess::nullDevice());
  return waiter.startDetached();
}

}  // namespace tez
