/*
 * Reads the reminder file's path and an optional autostart entry from the command line, passes
 * both to WaitForReminders, and turns its outcome into the exit status.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "platform/desktop/ReminderWaiter.h"
#include "service/CommandLine.h"

int main(int argc, char** argv) {
  CLI::App options(
      "Shows Tezmind's reminders while the game is closed, and ends when none is left. The game starts it, and so does "
      "the desktop when the user logs in while reminders are pending.",
      "tezmind-reminders");
  std::string file;
  std::string autostartEntry;
  options.add_option("file", file, "The reminders. Deleting the file cancels them")->required();
  options.add_option("--autostart", autostartEntry, "The autostart entry to remove once the last is shown")
      ->type_name("FILE");
  // A status here ends the program with that code; without one it goes on to the reminders.
  if (const auto status = tez::ParseCommandLine(options, argc, argv)) return *status;

  switch (tez::WaitForReminders(file, autostartEntry)) {
    case tez::WaitOutcome::Delivered:
    case tez::WaitOutcome::AlreadyWaited:
    case tez::WaitOutcome::HandedOver: return EXIT_SUCCESS;
    // Leaves the switch for the error message and the failing status below.
    case tez::WaitOutcome::Unreadable: break;
  }
  fmt::print(stderr, "tezmind-reminders: cannot read reminders from {}\n", file);
  return EXIT_FAILURE;
}
