#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/qt/ReminderWaiter.h"

int main(int argc, char** argv) {
  CLI::App options(
      "Shows Tezmind's reminders while the game is closed, and ends when none is left. The game starts it.",
      "tezmind-reminders");
  std::string file;
  options.add_option("file", file, "The reminders. Deleting the file cancels them")->required();
  options.failure_message([](const CLI::App*, const CLI::Error& error) {
    return std::string("tezmind-reminders: ") + error.what() + "\n";
  });
  CLI11_PARSE(options, argc, argv);

  if (tez::WaitForReminders(file)) return 0;
  std::cerr << "tezmind-reminders: cannot read reminders from " << file << "\n";
  return 1;
}
