#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QProcess>
#include <csignal>
#include <cstring>

#include "support/Sandbox.h"

namespace tez {
namespace {

constexpr int kPatienceMs = 60'000;

// A server that takes connections, which the kernel does for it, and never answers: a compositor or a session bus that
// hangs.
class SilentServer {
 public:
  explicit SilentServer(const std::filesystem::path& path)
      : listener(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    EXPECT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
    EXPECT_EQ(listen(listener, 16), 0);
  }
  ~SilentServer() { close(listener); }
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;

  // Until a client has connected, and so waits for an answer.
  bool AwaitClient() const {
    pollfd ready{.fd = listener, .events = POLLIN, .revents = 0};
    return poll(&ready, 1, kPatienceMs) == 1;
  }
  // Forgets those that came, so that the next client is seen.
  void DropClients() const {
    for (int client = -1; (client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
      close(client);
    }
  }

 private:
  const int listener;
};

struct Outcome {
  bool finished;
  QProcess::ExitStatus status;
  int code;
  std::string error;
};

class StartTest : public testing::Test {
 protected:
  StartTest() {
    environment.remove("DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("DBUS_SESSION_BUS_ADDRESS");
    environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(scratch.path.string()));
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString((scratch.path / "config").string()));
    environment.insert("WAYLAND_DISPLAY", "wayland-silent");
  }

  // The game with those arguments, sent that signal once it waits on the server, if one is given.
  Outcome Run(const QStringList& arguments, const SilentServer* server = nullptr, int signal = 0) {
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(TEZ_GAME_PROGRAM, arguments);
    EXPECT_TRUE(game.waitForStarted(kPatienceMs));
    if (server) {
      EXPECT_TRUE(server->AwaitClient());
      if (signal != 0) kill(static_cast<pid_t>(game.processId()), signal);
    }
    Outcome outcome{game.waitForFinished(kPatienceMs), game.exitStatus(), game.exitCode(),
                    game.readAllStandardError().toStdString()};
    if (!outcome.finished) {
      game.kill();
      game.waitForFinished();
    }
    if (server) server->DropClients();
    return outcome;
  }

  const ScratchDirectory scratch;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  const QStringList onData{"--data-dir", QString::fromStdString((scratch.path / "data").string())};
};

TEST_F(StartTest, TheVersionAsksNoDisplay) {
  const SilentServer compositor(scratch.path / "wayland-silent");
  const Outcome version = Run({"--version"});
  ASSERT_TRUE(version.finished) << "it waits on the compositor";
  EXPECT_EQ(version.code, EXIT_SUCCESS);
}

// Before anything needs saving, a signal ends the start at once, whatever it waits for; on its own it ends once the
// display or the bus has kept it waiting for a while.
TEST_F(StartTest, ACompositorThatNeverAnswersKeepsTheStartFromNeitherASignalNorForEver) {
  const SilentServer compositor(scratch.path / "wayland-silent");
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    const Outcome ended = Run(onData, &compositor, signal);
    ASSERT_TRUE(ended.finished) << strsignal(signal) << " was swallowed";
    EXPECT_EQ(ended.status, QProcess::NormalExit) << strsignal(signal);
    EXPECT_EQ(ended.code, EXIT_SUCCESS) << strsignal(signal);
    EXPECT_EQ(ended.error, "") << strsignal(signal);
  }
  const Outcome alone = Run(onData, &compositor);
  ASSERT_TRUE(alone.finished);
  EXPECT_EQ(alone.code, EXIT_FAILURE);
  EXPECT_THAT(alone.error, testing::StartsWith("tezmind: no display to show the window on"));
  EXPECT_FALSE(std::filesystem::exists(scratch.path / "data"));
}

// A second start on a directory in use asks the first, on the bus, to show its window.
TEST_F(StartTest, ASessionBusThatNeverAnswersKeepsTheStartFromNeitherASignalNorForEver) {
  const SilentServer bus(scratch.path / "silent-bus");
  environment.insert("DBUS_SESSION_BUS_ADDRESS",
                     QString::fromStdString("unix:path=" + (scratch.path / "silent-bus").string()));
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  std::filesystem::create_directory(scratch.path / "data");
  const int lock = open((scratch.path / "data/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_EQ(flock(lock, LOCK_EX), 0);

  const Outcome ended = Run(onData, &bus, SIGINT);
  ASSERT_TRUE(ended.finished) << "the signal was swallowed";
  EXPECT_EQ(ended.status, QProcess::NormalExit);
  EXPECT_EQ(ended.code, EXIT_SUCCESS);

  const Outcome alone = Run(onData, &bus);
  ASSERT_TRUE(alone.finished);
  EXPECT_EQ(alone.code, EXIT_FAILURE);
  EXPECT_THAT(alone.error, testing::HasSubstr("does not answer"));
  EXPECT_THAT(alone.error, testing::HasSubstr("Tezmind is already running"));
  close(lock);
}

// A compositor that starts the game hands it a connection of its own, which Qt is to take: the start looks at it
// neither for the seat nor for the display, and does not refuse it for want of one. This one has gone already, which Qt
// finds out and says.
TEST_F(StartTest, AConnectionThatTheCompositorHandsOverIsLeftToQt) {
  int ends[2];
  // The game's end is inherited.
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
  close(ends[0]);
  environment.insert("WAYLAND_SOCKET", QString::number(ends[1]));
  environment.insert("QT_QPA_PLATFORM", "wayland");
  const Outcome start = Run(onData);
  close(ends[1]);
  ASSERT_TRUE(start.finished);
  EXPECT_THAT(start.error, testing::Not(testing::HasSubstr("no display to show the window on"))) << start.error;
  EXPECT_THAT(start.error, testing::HasSubstr("Wayland"));
}

}  // namespace
}  // namespace tez
