/*
 * Runs the built game, server and reminder programs as child processes and compares their exit
 * codes and output with the text a user would see. RunProgram starts a program in a given
 * environment, waits for its end and returns an Outcome. The first test feeds it a table of
 * command lines, and the last one environments in which no display can be reached. The test in
 * between drives QProcess itself, since it has to redirect the standard output before the start.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <QProcess>

#include "service/Version.h"
#include "support/Sandbox.h"

namespace tez {
namespace {

// The exit code means something only after a normal exit, which RunProgram checks before it fills
// this in.
struct Outcome {
  int exitCode;
  std::string out;
  std::string error;
};

// Blocks for up to 60 seconds. A timeout or a crash is recorded as a failure with the program's
// path, yet the function still returns what it has, so the caller goes on with its other cases. A
// program that is still running at the return is killed when the QProcess is destroyed.
Outcome RunProgram(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForFinished(60'000)) << program.toStdString();
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << program.toStdString();
  return {process.exitCode(), process.readAllStandardOutput().toStdString(),
          process.readAllStandardError().toStdString()};
}

// One command line with the exact result it must give; both streams are compared whole, so an
// extra line on either fails the case.
struct Case {
  const char* program;
  QStringList arguments;
  int exitCode;
  std::string out;
  std::string error;
};

TEST(CommandLineTest, EveryProgramTellsItsVersionAndNamesAWrongOptionWithAPointerToHelp) {
  const std::string version = kVersionText;
  // Gives the server the option it requires, so that the cases built on it fail for the option
  // they add. The folder need not exist, because these command lines are refused for their
  // arguments.
  const QStringList noData{"--data-dir", "/nonexistent/never-made"};
  const std::vector<Case> cases = {
      {TEZ_GAME_PROGRAM, {"--version"}, 0, "tezmind " + version + "\n", ""},
      {TEZ_SERVER_PROGRAM, {"--version"}, 0, "tezmind-server " + version + "\n", ""},
      {TEZ_WAITER_PROGRAM, {"--version"}, 0, "tezmind-reminders " + version + "\n", ""},
      {TEZ_GAME_PROGRAM, {"--bogus"}, 1, "", "tezmind: unknown option --bogus. Try 'tezmind --help'.\n"},
      // Named before the option that is missing.
      {TEZ_SERVER_PROGRAM,
       {"--bogus"},
       1,
       "",
       "tezmind-server: unknown option --bogus. Try 'tezmind-server --help'.\n"},
      {TEZ_SERVER_PROGRAM, noData + QStringList{"--bogus=1"}, 1, "",
       "tezmind-server: unknown option --bogus. Try 'tezmind-server --help'.\n"},
      {TEZ_SERVER_PROGRAM, {}, 1, "", "tezmind-server: --data-dir is required. Try 'tezmind-server --help'.\n"},
      {TEZ_WAITER_PROGRAM,
       {"reminders.json", "more.json"},
       1,
       "",
       "tezmind-reminders: unexpected argument 'more.json'. Try 'tezmind-reminders --help'.\n"},
      {TEZ_WAITER_PROGRAM,
       {"--autostart"},
       1,
       "",
       "tezmind-reminders: --autostart: 1 required FILE missing. Try 'tezmind-reminders --help'.\n"},
      {TEZ_GAME_PROGRAM,
       {"--language", "xx"},
       1,
       "",
       "tezmind: --language: xx not in {en,fr,pt-BR,es-MX,it}. Try 'tezmind --help'.\n"},
      // As without them.
      {TEZ_GAME_PROGRAM,
       {"--version", "extra"},
       1,
       "",
       "tezmind: unexpected argument 'extra'. Try 'tezmind --help'.\n"},
      {TEZ_GAME_PROGRAM, {"extra", "--help"}, 1, "", "tezmind: unexpected argument 'extra'. Try 'tezmind --help'.\n"},
      {TEZ_SERVER_PROGRAM,
       {"--version", "--bogus"},
       1,
       "",
       "tezmind-server: unknown option --bogus. Try 'tezmind-server --help'.\n"},
      {TEZ_SERVER_PROGRAM, noData + QStringList{"--listen", "127.0.0.1:99999"}, 1, "",
       "tezmind-server: --listen: the port 99999 is out of range (0 to 65535). Try 'tezmind-server --help'.\n"},
      {TEZ_SERVER_PROGRAM, noData + QStringList{"--listen", "[::1]:123456789012"}, 1, "",
       "tezmind-server: --listen: the port 123456789012 is out of range (0 to 65535). Try 'tezmind-server --help'.\n"},
      {TEZ_SERVER_PROGRAM, noData + QStringList{"--listen", "localhost"}, 1, "",
       "tezmind-server: --listen: must be HOST:PORT. Try 'tezmind-server --help'.\n"},
  };
  for (const Case& each : cases) {
    const Outcome outcome = RunProgram(each.program, each.arguments, QProcessEnvironment::systemEnvironment());
    // Set after the run, so it labels the three comparisons below; a failure inside RunProgram
    // names the program without its arguments.
    SCOPED_TRACE(fmt::format("{} {}", each.program, each.arguments.join(' ').toStdString()));
    EXPECT_EQ(outcome.exitCode, each.exitCode);
    EXPECT_EQ(outcome.out, each.out);
    EXPECT_EQ(outcome.error, each.error);
  }

  for (const char* program : {TEZ_GAME_PROGRAM, TEZ_SERVER_PROGRAM, TEZ_WAITER_PROGRAM}) {
    const Outcome help = RunProgram(program, {"--help"}, QProcessEnvironment::systemEnvironment());
    EXPECT_EQ(help.exitCode, 0) << program;
    // Two fragments stand for the whole help text, which can then be reworded without a change
    // here.
    EXPECT_THAT(help.out, testing::AllOf(testing::HasSubstr("Usage:"), testing::HasSubstr("--version"))) << program;
  }
}

// Writes to /dev/full fail with ENOSPC, whose message ends the expected line. Buffered output may
// meet that error only when it is flushed, so a program that returns 0 without checking the flush
// would fail here.
TEST(CommandLineTest, AHelpOrAVersionThatCannotBeWrittenEndsWithAFailure) {
  for (const char* program : {TEZ_GAME_PROGRAM, TEZ_SERVER_PROGRAM, TEZ_WAITER_PROGRAM}) {
    for (const char* option : {"--version", "--help"}) {
      QProcess process;
      process.setStandardOutputFile("/dev/full");
      process.start(program, {option});
      ASSERT_TRUE(process.waitForFinished(60'000)) << program;
      // The message starts with the file name alone: a path that ends in /tezmind gives "tezmind:
      // cannot write ...".
      const std::string name = std::filesystem::path(program).filename().string();
      EXPECT_EQ(process.exitCode(), 1) << program << " " << option;
      EXPECT_EQ(process.readAllStandardError().toStdString(),
                name + ": cannot write to the standard output: No space left on device\n")
          << program << " " << option;
    }
  }
}

TEST(CommandLineTest, WithoutADisplayTheGameSaysSoInOneLineAndClaimsNothing) {
  const ScratchDirectory scratch;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) {
    environment.remove(variable);
  }
  // Wayland looks for its sockets in this folder, by default for wayland-0. Pointing it at the
  // scratch folder keeps a compositor of the desktop that runs the tests from being found.
  environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(scratch.path.string()));
  const QStringList arguments{"--data-dir", QString::fromStdString((scratch.path / "data").string())};

  // The two dead environments do name a display, but one that nothing serves, so a check of the
  // variables alone would not notice that it is missing.
  QProcessEnvironment deadX11 = environment;
  deadX11.insert("QT_QPA_PLATFORM", "xcb");
  deadX11.insert("DISPLAY", ":9876");
  QProcessEnvironment deadWayland = environment;
  deadWayland.insert("WAYLAND_DISPLAY", "wayland-none");
  // With QT_QPA_PLATFORM set, the message names that choice; in the other two cases it names the
  // variables that could lead to a display.
  for (const auto& [name, without, expected] : std::vector<std::tuple<const char*, QProcessEnvironment, std::string>>{
           {"none", environment,
            "tezmind: no display to show the window on (DISPLAY or WAYLAND_DISPLAY must name one that runs)\n"},
           {"X11 gone", deadX11, "tezmind: no display to show the window on for QT_QPA_PLATFORM=xcb\n"},
           {"Wayland gone", deadWayland,
            "tezmind: no display to show the window on (DISPLAY or WAYLAND_DISPLAY must name one that runs)\n"},
       }) {
    const Outcome outcome = RunProgram(TEZ_GAME_PROGRAM, arguments, without);
    EXPECT_EQ(outcome.exitCode, 1) << name;
    EXPECT_EQ(outcome.error, expected) << name;
  }
  // Checked once after the three runs, since a data folder made by one of them would still be
  // there.
  EXPECT_FALSE(std::filesystem::exists(scratch.path / "data"));
}

}  // namespace
}  // namespace tez
