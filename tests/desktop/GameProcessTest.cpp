#include <gmock/gmock.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <csignal>
#include <fstream>
#include <span>

#include "data/account/AuthManager.h"
#include "data/models/TezGame.h"
#include "platform/desktop/RunningInstance.h"
#include "support/Sandbox.h"

namespace tez {
namespace {

constexpr int kPatienceMs = 60'000;

// An answer of the X server, freed with it.
template <class Reply>
std::unique_ptr<Reply, decltype(&std::free)> Owned(Reply* reply) {
  return {reply, std::free};
}

// A display of the test's own, for the game's real window.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1200x24", "-nolisten", "tcp"});
    if (server.waitForReadyRead(kPatienceMs)) name = ":" + QString::fromUtf8(server.readLine().trimmed());
  }
  ~VirtualDisplay() {
    server.terminate();
    server.waitForFinished();
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // Asks the shown window of that process to close, as a window manager's close button does. False when it has none.
  bool Close(qint64 process) const {
    xcb_connection_t* connection = xcb_connect(name.toUtf8().constData(), nullptr);
    const std::shared_ptr<xcb_connection_t> closing(connection, xcb_disconnect);
    if (xcb_connection_has_error(connection)) return false;
    const auto atom = [&](std::string_view atomName) {
      const auto answer = Owned(
          xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, atomName.size(), atomName.data()), nullptr));
      return answer ? answer->atom : xcb_atom_t{XCB_ATOM_NONE};
    };
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto tree = Owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr));
    if (!tree) return false;
    for (const xcb_window_t window :
         std::span(xcb_query_tree_children(tree.get()), xcb_query_tree_children_length(tree.get()))) {
      const auto attributes =
          Owned(xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
      const auto owner = Owned(xcb_get_property_reply(
          connection, xcb_get_property(connection, 0, window, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 0, 1), nullptr));
      if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE || !owner ||
          xcb_get_property_value_length(owner.get()) != sizeof(std::uint32_t) ||
          *static_cast<const std::uint32_t*>(xcb_get_property_value(owner.get())) != process) {
        continue;
      }
      xcb_client_message_event_t request{};
      request.response_type = XCB_CLIENT_MESSAGE;
      request.format = 32;
      request.window = window;
      request.type = atom("WM_PROTOCOLS");
      request.data.data32[0] = atom("WM_DELETE_WINDOW");
      request.data.data32[1] = XCB_CURRENT_TIME;
      xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&request));
      // Waits for a reply, so that the server has handled the request before the connection closes, which may lose it.
      return Owned(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr)) != nullptr;
    }
    return false;
  }

  QString name;

 private:
  QProcess server;
};

// The real game, on a session bus of its own and without a display unless the test gives it one, on a player who is
// signed in and allows reminders.
class GameProcessTest : public testing::Test, public Sandbox {
 protected:
  // One bus for all, since a process keeps the first session bus that it connects to.
  static void SetUpTestSuite() {
    busFolder = std::make_unique<ScratchDirectory>();
    const QString address = QString::fromStdString("unix:path=" + (busFolder->path / "bus").string());
    bus = std::make_unique<QProcess>();
    bus->start("dbus-daemon", {"--session", "--nofork", "--print-address", "--address=" + address});
    ASSERT_TRUE(bus->waitForReadyRead(kPatienceMs));
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
  }

  static void TearDownTestSuite() {
    bus->terminate();
    bus->waitForFinished();
    bus.reset();
    busFolder.reset();
  }

  void SetUp() override {
    std::ofstream(scratch.path / "site.json") << R"({"keyring": "off"})";
    AuthManager::Instance()->AnonymousSignUp({});
    Settle();
    ASSERT_TRUE(AuthManager::Instance()->IsAuthenticated());
    TezGame::Instance().model.showLocalReminders = true;
    TezGame::Instance().Save();
    // Let go of the data, as a closed game would.
    engine.reset();
  }

  void TearDown() override {
    if (game.state() != QProcess::NotRunning) game.kill();
    game.waitForFinished();
  }

  static void Start(QProcess& process, const QProcessEnvironment& environment) {
    process.setProcessEnvironment(environment);
    process.start(TEZ_GAME_PROGRAM, {"--data-dir", QString::fromStdString(dataDir.string()), "--language", "en"});
  }

  QProcessEnvironment Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QT_QUICK_BACKEND", "software");
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString((scratch.path / "config").string()));
    return environment;
  }

  // Until the game answers on the bus, which it does once its window is up.
  void StartTheGame(const std::optional<QProcessEnvironment>& environment = {}) {
    Start(game, environment.value_or(Environment()));
    ASSERT_TRUE(game.waitForStarted(kPatienceMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return RunningInstance::Raise(dataDir); }, kPatienceMs)) << Log();
  }

  std::string Log() { return game.readAllStandardError().toStdString(); }

  QStringList PendingReminders() const {
    return QDir(QString::fromStdString((scratch.path / "reminders").string())).entryList({"*.json"});
  }
  QStringList AutostartEntries() const {
    return QDir(QString::fromStdString((scratch.path / "config/autostart").string())).entryList({"*.desktop"});
  }

  inline static int argumentCount = 0;
  inline static QCoreApplication* application = new QCoreApplication(argumentCount, nullptr);
  inline static std::unique_ptr<ScratchDirectory> busFolder;
  inline static std::unique_ptr<QProcess> bus;
  inline static std::filesystem::path dataDir;
  QProcess game;

 public:
  GameProcessTest() { dataDir = scratch.path; }
};

TEST_F(GameProcessTest, ASecondStartRaisesTheFirstOrSaysThatItRuns) {
  StartTheGame();

  QProcess second;
  Start(second, Environment());
  ASSERT_TRUE(second.waitForFinished(kPatienceMs));
  EXPECT_EQ(second.exitCode(), EXIT_SUCCESS);
  EXPECT_EQ(second.readAllStandardError().toStdString(), "");

  // Without a bus to find it on.
  QProcessEnvironment noBus = Environment();
  noBus.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
  Start(second, noBus);
  ASSERT_TRUE(second.waitForFinished(kPatienceMs));
  EXPECT_EQ(second.exitCode(), EXIT_FAILURE);
  EXPECT_THAT(second.readAllStandardError().toStdString(), testing::HasSubstr("Tezmind is already running"));
  EXPECT_EQ(game.state(), QProcess::Running);
}

TEST_F(GameProcessTest, TheEndOfTheSessionEndsTheGameAsClosingTheWindowDoes) {
  std::filesystem::create_directory(scratch.path / "reminders");
  std::ofstream(scratch.path / "reminders/earlier.json") << "[]";
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
    StartTheGame();
    // The main menu cancels what is pending, and is then ready to go to the background.
    ASSERT_TRUE(QTest::qWaitFor([&] { return PendingReminders().empty(); }, kPatienceMs)) << Log();
    kill(static_cast<pid_t>(game.processId()), signal);
    ASSERT_TRUE(game.waitForFinished(kPatienceMs)) << signal;
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << signal << Log();
    EXPECT_EQ(game.exitCode(), EXIT_SUCCESS) << signal << Log();
    // The reminders were handed over on the way out, to be shown after a restart too.
    EXPECT_EQ(PendingReminders().size(), 1) << signal << Log();
    EXPECT_EQ(AutostartEntries().size(), 1) << signal;
  }
}

// A log-out may come while the game is still starting, long before its window is up.
TEST_F(GameProcessTest, TheEndOfTheSessionWhileTheGameStartsEndsItInOrder) {
  Start(game, Environment());
  ASSERT_TRUE(game.waitForStarted(kPatienceMs));
  // Its first thread of its own, which it starts early on its way to the window, shows that it runs its own code.
  const QString tasks = QString("/proc/%1/task").arg(game.processId());
  ASSERT_TRUE(QTest::qWaitFor([&] { return QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size() > 1; },
                              kPatienceMs));
  kill(static_cast<pid_t>(game.processId()), SIGTERM);
  ASSERT_TRUE(game.waitForFinished(kPatienceMs));
  EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << Log();
  EXPECT_EQ(game.exitCode(), EXIT_SUCCESS) << Log();
}

TEST_F(GameProcessTest, ClosingItsRealWindowEndsTheGameWithNothingLeftBehind) {
  std::filesystem::create_directory(scratch.path / "reminders");
  std::ofstream(scratch.path / "reminders/earlier.json") << "[]";
  const VirtualDisplay display;
  ASSERT_FALSE(display.name.isEmpty());
  QProcessEnvironment onTheDisplay = Environment();
  onTheDisplay.insert("QT_QPA_PLATFORM", "xcb");
  onTheDisplay.insert("DISPLAY", display.name);
  StartTheGame(onTheDisplay);
  ASSERT_TRUE(QTest::qWaitFor([&] { return PendingReminders().empty(); }, kPatienceMs)) << Log();
  ASSERT_TRUE(QTest::qWaitFor([&] { return display.Close(game.processId()); }, kPatienceMs)) << Log();
  ASSERT_TRUE(game.waitForFinished(kPatienceMs)) << Log();
  EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << Log();
  EXPECT_EQ(game.exitCode(), EXIT_SUCCESS) << Log();
  EXPECT_EQ(PendingReminders().size(), 1) << Log();
}

}  // namespace
}  // namespace tez
