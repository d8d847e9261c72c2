/*
 * Hands each new list of notifications to a separate waiter program that can outlast the game.
 * Replace clears the folder, then StartWaiter writes the list to a file and starts the program
 * with that file's path as its only argument.
 */
#include "platform/qt/DesktopReminders.h"

#include <QDir>
#include <QProcess>
#include <QUuid>

#include "platform/device/Resources.h"
#include "platform/qt/ReminderFile.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EngineLog.h"

namespace tez {

DesktopReminders::DesktopReminders(QString waiterProgram)
    : waiterProgram(std::move(waiterProgram)), folder(QDir(Engine::Current().dataDir / "reminders").absolutePath()) {
  Notifications::Instance().replaced.Connect(*this, [this](const auto& notifications) { Replace(notifications); });
}

void DesktopReminders::Replace(const std::vector<Notification>& notifications) const {
  // Comes before the empty check, so that an empty list also removes the earlier files.
  // StartWaiter makes the folder again.
  QDir(folder).removeRecursively();
  if (notifications.empty() || StartWaiter(notifications)) return;
  EngineLog::Write(LogLevel::Warning, "Could not hand the reminders to " + waiterProgram.toStdString());
}

bool DesktopReminders::StartWaiter(const std::vector<Notification>& notifications) const {
  const QDir directory(folder);
  // A fresh name for each list, so a path given to an earlier waiter never comes to hold a newer
  // one.
  const QString path = directory.filePath(QUuid::createUuid().toString(QUuid::Id128) + ".json");
  if (!directory.mkpath(".") || !ReminderFile::Write(path, notifications)) return false;
  // The icon is optional: failing to open it does not stop the reminders.
  if (QFile icon(directory.filePath(ReminderFile::kIconName)); icon.open(QIODevice::WriteOnly)) {
    icon.write(QByteArray::fromStdString(Resources::Read("sprites/logo.svg").value_or("")));
  }

  // The waiter may run for two weeks, and must not hold on to a terminal, a pipe or a directory of ours.
  QProcess waiter;
  waiter.setProgram(waiterProgram);
  waiter.setArguments({path});
  waiter.setWorkingDirectory(QDir::rootPath());
  waiter.setStandardInputFile(QProcess::nullDevice());
  waiter.setStandardOutputFile(QProcess::nullDevice());
  waiter.setStandardErrorFile(QProcess::nullDevice());
  return waiter.startDetached();
}

}  // namespace tez
