#pragma once

namespace tez {

// Asks whether to leave the app. A yes schedules the reminders and quits.
void AskToQuit();

}  // namespace tez
