#pragma once

#include <string>

namespace tez {

enum class WaitOutcome { Delivered, AlreadyWaited, Unreadable };

// Shows each notification of a reminder file at its time, through the desktop's notification service, and notes beside
// the file how far it has come, so that a waiter started again after a restart shows none twice. Returns when the last
// is shown or the file is deleted. At once when another waiter has the file, or when it cannot be read.
// `autostartEntry`, when given, is removed with the file once the last is shown, if it still names the file.
WaitOutcome WaitForReminders(const std::string& file, const std::string& autostartEntry = {});

}  // namespace tez
