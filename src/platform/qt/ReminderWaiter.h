#pragma once

#include <string>

namespace tez {

// Shows each notification of a reminder file at its time, through the desktop's notification service. Returns when the
// last is shown or the file is deleted; false, at once, when the file cannot be read.
bool WaitForReminders(const std::string& file);

}  // namespace tez
