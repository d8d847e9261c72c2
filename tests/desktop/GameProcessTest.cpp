#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <csignal>
#include <fstream>

#include "data/account/AuthManager.h"
#include "data/models/TezGame.h"
#include "platform/desktop/RunningInstance.h"
#include "support/Sandbox.h"

namespace tez {
namespace {

constexpr int kPatienceMs = 60'000;

// The real game, on a session bus of its own and without a display, on a player who is signed in and allows reminders.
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
    // The scene graph's textures are still alive when a sanitized build exits, and the exit status is what counts here.
    environment.insert("ASAN_OPTIONS", "detect_leaks=0");
    return environment;
  }

  // Until the game answers on the bus, which it does once its window is up.
  void StartTheGame() {
    Start(game, Environment());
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
  for (const int signal : {SIGTERM, SIGHUP}) {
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

}  // namespace
}  // namespace tez
