#pragma once

#include <QString>
#include <QStringList>

// The autostart entry that starts the reminder waiter again when the user logs in, so that reminders outlive a restart.
// There is one entry for each data directory, naming the set that is pending there.
namespace tez::ReminderAutostart {

// In the user's autostart folder ($XDG_CONFIG_HOME/autostart), or an empty text when the user has none.
QString DefaultFolder();
// The entry of the reminders kept in `reminderFolder`.
QString EntryPath(const QString& autostartFolder, const QString& reminderFolder);

// Names `waiter` with `arguments`, absolute paths all. False when it cannot be written.
[[nodiscard]] bool Write(const QString& entry, const QString& waiter, const QStringList& arguments);
// Only when the entry still names `reminderFile`, so that a waiter never removes the entry of a later set.
void RemoveIfNaming(const QString& entry, const QString& reminderFile);

}  // namespace tez::ReminderAutostart
