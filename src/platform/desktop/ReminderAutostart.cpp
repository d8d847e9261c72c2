/*
 * Builds, writes and removes the desktop entry that runs the waiter at log-in. EntryPath derives a
 * fixed name from the reminder folder, so Write replaces that folder's earlier entry.
 * RemoveIfNaming recognises a set by the text that Write put on the Exec line, so both must quote
 * through the same function.
 */
#include "platform/desktop/ReminderAutostart.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>

#include "platform/device/DesktopEntry.h"

namespace tez::ReminderAutostart {
namespace {

// A quoted argument of an Exec key, escaped once for the command line and once more for the entry's text.
QString Quote(const QString& argument) {
  // For example, /a$b% leaves the loop as "/a\$b%" and is returned as "/a\\$b%%".
  QString quoted = "\"";
  for (const QChar c : argument) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  quoted += '"';
  return quoted.replace("\\", "\\\\").replace("%", "%%");
}

// A line break in an argument would end the Exec line early and turn the rest into a line of its
// own.
bool IsPrintable(const QString& argument) {
  return std::ranges::none_of(argument, [](QChar c) { return c.category() == QChar::Other_Control; });
}

}  // namespace

QString DefaultFolder() {
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return config.isEmpty() ? QString() : QDir(config).filePath("autostart");
}

QString EntryPath(const QString& autostartFolder, const QString& reminderFolder) {
  const QByteArray folder = QDir(reminderFolder).absolutePath().toUtf8();
  // Hashed from the absolute path, so that the same folder gives the same twelve hex digits in
  // every run.
  const QByteArray digest = QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(12);
  return QDir(autostartFolder).filePath(QString("%1.Reminders-%2.desktop").arg(kDesktopId, digest));
}

bool Write(const QString& entry, const QString& waiter, const QStringList& arguments) {
  QString command = Quote(waiter);
  for (const QString& argument : arguments) {
    if (!IsPrintable(argument)) return false;
    command += ' ' + Quote(argument);
  }
  // Both values go into one arg call: chained calls would also replace a %2 that the command
  // itself contains.
  const QString text = QString(
                           "[Desktop Entry]\n"
                           "Type=Application\n"
                           "Name=Tezmind reminders\n"
                           "Comment=Shows the reminders that Tezmind left for later\n"
                           "Exec=%1\n"
                           "Icon=%2\n"
                           "NoDisplay=true\n"
                           "Terminal=false\n"
                           "X-GNOME-Autostart-enabled=true\n")
                           .arg(command, kDesktopId);
  if (!QDir().mkpath(QFileInfo(entry).absolutePath())) return false;
  QSaveFile file(entry);
  // The old entry stays whole until commit puts the new one in its place.
  return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.flush() && file.commit();
}

void RemoveIfNaming(const QString& entry, const QString& reminderFile) {
  QFile file(entry);
  // The space before and the line break after match the file only as the last argument, which is
  // where StartWaiter puts it.
  if (file.open(QIODevice::ReadOnly) && QString::fromUtf8(file.readAll()).contains(' ' + Quote(reminderFile) + '\n')) {
    file.remove();
  }
}

}  // namespace tez::ReminderAutostart
