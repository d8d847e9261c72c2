#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/device/Notifications.h"

// How the game hands a set of notifications to the waiter. A file is written once under a name of its own, and deleting
// it cancels the set, so the two processes need no lock.
namespace tez::ReminderFile {

[[nodiscard]] bool Write(const QString& path, const std::vector<Notification>& notifications);
// Earliest first. None when the file is missing or damaged.
std::optional<std::vector<Notification>> Read(const QString& path);

}  // namespace tez::ReminderFile
