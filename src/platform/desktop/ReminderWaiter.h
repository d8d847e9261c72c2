#pragma once

#include <string>

namespace tez {

enum class WaitOutcome { Delivered, AlreadyWaited, HandedOver, Unreadable };

// Shows each notification of a reminder file at its time, through the desktop's notification service, and notes beside
// the file how far it has come, so that a waiter started again after a restart shows none twice. Returns when the last
// is shown or the file is deleted. At once when another waiter has the file, or when it cannot be read. When the
// session bus has gone for good, it returns at once and leaves the file, and the rest of it, to the next log-in's
// waiter. A notification that the desktop's service took but answered too late counts as shown; one whose service went
// away during the call does not, and is asked for again once a service is back. `autostartEntry`, when given, is
// removed with the file once the last is shown, if it still names the file.
WaitOutcome WaitForReminders(const std::string& file, const std::string& autostartEntry = {});

}  // namespace tez
