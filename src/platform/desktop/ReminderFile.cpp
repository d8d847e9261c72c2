/*
 * Keeps a set of notifications as a JSON array of objects, one for each notification. Write stores
 * them in the order given, and Read sorts them.
 */
#include "platform/desktop/ReminderFile.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <nlohmann/json.hpp>

namespace tez::ReminderFile {

bool Write(const QString& path, const std::vector<Notification>& notifications) {
  auto list = nlohmann::json::array();
  for (const auto& [when, title, text] : notifications) {
    // A bare count of ticks, so writer and reader must share the same Ticks unit.
    list.push_back({{"when", when.time_since_epoch().count()}, {"title", title}, {"text", text}});
  }
  QSaveFile file(path);
  // Flushed by hand, because commit overlooks a failure to write the last buffer.
  return file.open(QIODevice::WriteOnly) && file.write(QByteArray::fromStdString(list.dump())) >= 0 && file.flush() &&
         file.commit();
}

std::optional<std::vector<Notification>> Read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  // A missing key or a value of the wrong type throws too, so one bad entry rejects the whole set;
  // an empty array is a valid, empty set.
  try {
    const auto list = nlohmann::json::parse(file.readAll().toStdString());
    if (!list.is_array()) return std::nullopt;
    std::vector<Notification> notifications;
    for (const auto& entry : list) {
      notifications.push_back(
          {UtcTime(Ticks(entry.at("when").get<Ticks::rep>())), entry.at("title"), entry.at("text")});
    }
    // The waiter's binary search for the due ones relies on this order.
    std::ranges::sort(notifications, {}, &Notification::when);
    return notifications;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

}  // namespace tez::ReminderFile
