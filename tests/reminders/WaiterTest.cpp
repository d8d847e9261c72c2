#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVirtualObject>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <fstream>
#include <optional>
#include <set>

#include "platform/desktop/DesktopReminders.h"
#include "platform/desktop/ReminderFile.h"
#include "support/Sandbox.h"

namespace tez {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr int kPatienceMs = 60'000;

// Stands where the desktop's notification service would.
class NotificationService final : public QDBusVirtualObject {
 public:
  std::vector<std::string> shown;
  // Once it has shown this many, the session of the waiter that asked for the last goes down, and its notification
  // service with it: nothing that waiter asks for after that is shown. A test that kills it then, however late a busy
  // machine lets the test see the last, leaves the rest of the set unshown. Were the next one shown first, its waiter
  // would have been killed before it could note it, and rightly shown it again after the restart.
  std::optional<std::size_t> sessionEndsAfter;
  // The next this many are shown, but answered as the waiter's own call ends when the answer comes later than it waits.
  int answersTooLate = 0;
  // The next call is not answered, and the service goes away, as one that crashes on it: nothing is shown.
  bool goesAwayOnTheNext = false;

 private:
  QString introspect(const QString&) const override { return {}; }

  bool handleMessage(const QDBusMessage& call, const QDBusConnection& bus) override {
    if (endedSessions.contains(call.service())) {
      return bus.send(call.createErrorReply(QDBusError::ServiceUnknown, "No notification service"));
    }
    EXPECT_EQ(call.member().toStdString(), "Notify");
    EXPECT_EQ(call.signature().toStdString(), "susssasa{sv}i");
    const QVariantList arguments = call.arguments();
    // The installed icon and desktop entry, found by name wherever the game was installed.
    EXPECT_EQ(arguments.value(2).toString().toStdString(), "org.tezmind.Tezmind");
    EXPECT_EQ(qdbus_cast<QVariantMap>(arguments.value(6)).value("desktop-entry").toString().toStdString(),
              "org.tezmind.Tezmind");
    if (std::exchange(goesAwayOnTheNext, false)) {
      QTimer::singleShot(0, [] { QDBusConnection::disconnectFromBus("test"); });
      return true;
    }
    shown.push_back((arguments.value(3).toString() + ": " + arguments.value(4).toString()).toStdString());
    if (shown.size() == sessionEndsAfter) endedSessions.insert(call.service());
    if (answersTooLate > 0) {
      --answersTooLate;
      return bus.send(call.createErrorReply(QDBusError::NoReply, "Did not receive a reply"));
    }
    return bus.send(call.createReply(1u));
  }

  std::set<QString> endedSessions;
};

// The real waiter program, on a session bus of its own.
struct WaiterTest : testing::Test, Sandbox {
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartBus("bus"));
    // The reminders' times count from here, since starting a bus may take a while on a busy machine.
    now = Clock(std::nullopt).UtcNow();
  }

  // A session bus in the scratch folder under that name, with the notification service on it, for the waiters started
  // from now on.
  void StartBus(const std::string& name) {
    const QString address = QString::fromStdString("unix:path=" + (scratch.path / name).string());
    daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address", "--address=" + address});
    ASSERT_TRUE(daemon.waitForReadyRead(kPatienceMs));
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
    ASSERT_NO_FATAL_FAILURE(Serve());
  }

  // The notification service, on the current bus.
  void Serve() {
    auto bus = QDBusConnection::connectToBus(QString::fromUtf8(qgetenv("DBUS_SESSION_BUS_ADDRESS")), "test");
    ASSERT_TRUE(bus.registerVirtualObject("/org/freedesktop/Notifications", &service));
    ASSERT_TRUE(bus.registerService("org.freedesktop.Notifications"));
  }

  void TearDown() override {
    QDBusConnection::disconnectFromBus("test");
    daemon.terminate();
    daemon.waitForFinished();
  }

  void Schedule(std::vector<Notification> notifications) const {
    const DesktopReminders desktop(TEZ_WAITER_PROGRAM, autostart.c_str());
    Notifications::Instance().Schedule(std::move(notifications));
  }

  // What the desktop finds in the autostart folder.
  std::vector<std::filesystem::path> Entries() const {
    std::vector<std::filesystem::path> entries;
    if (std::filesystem::exists(autostart)) {
      for (const auto& entry : std::filesystem::directory_iterator(autostart)) entries.push_back(entry.path());
    }
    return entries;
  }

  // Starts the command of an autostart entry as a desktop would, after a log-in.
  static void RunAsTheDesktopWould(const std::filesystem::path& entry) {
    std::ifstream file(entry);
    std::string line;
    while (std::getline(file, line) && !line.starts_with("Exec=")) {
    }
    ASSERT_TRUE(line.starts_with("Exec=")) << entry;
    // An entry's text escapes a backslash, and its Exec key then quotes as the shell does for what a path holds.
    const QString command = QString::fromStdString(line.substr(5)).replace("\\\\", "\\").replace("%%", "%");
    ASSERT_TRUE(QProcess::startDetached("sh", {"-c", "exec " + command}));
  }

  std::vector<int> WaiterProcesses() const {
    const QByteArray folder = (scratch.path / "reminders").c_str();
    std::vector<int> processes;
    for (const QString& process : QDir("/proc").entryList({"[0-9]*"})) {
      QFile commandLine("/proc/" + process + "/cmdline");
      if (commandLine.open(QIODevice::ReadOnly) && commandLine.readAll().contains(folder)) {
        processes.push_back(process.toInt());
      }
    }
    return processes;
  }
  int Waiters() const { return static_cast<int>(WaiterProcesses().size()); }

  static QByteArray State(qint64 process) {
    QFile status(QString("/proc/%1/stat").arg(process));
    if (!status.open(QIODevice::ReadOnly)) return {};
    const QByteArray line = status.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1);
  }

  void KillWaiters() const {
    for (const int process : WaiterProcesses()) {
      kill(process, SIGKILL);
      // Dead, and so no longer holding its lock, once it is gone or a zombie with no other thread left: a zombie's
      // other threads still hold its files until they too have ended, which on a busy machine takes a while.
      ASSERT_TRUE(QTest::qWaitFor(
          [&] {
            const QByteArray state = State(process);
            const auto threads =
                QDir(QString("/proc/%1/task").arg(process)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
            return state.isEmpty() || (state == "Z" && threads.size() <= 1);
          },
          kPatienceMs));
    }
  }

  // Whether that process has a set's lock open.
  static bool IsAtTheLock(int process) {
    const QDir descriptors(QString("/proc/%1/fd").arg(process));
    return std::ranges::any_of(descriptors.entryInfoList(QDir::Files | QDir::System),
                               [](const QFileInfo& link) { return link.symLinkTarget().endsWith(".lock"); });
  }

  QStringList PendingSets() const {
    return QDir(QString::fromStdString((scratch.path / "reminders").string())).entryList({"*.json"});
  }

  bool HasNotedProgress() const {
    return !QDir(QString::fromStdString((scratch.path / "reminders").string())).entryList({"*.shown"}).empty();
  }

  // After a restart of the first two of "First", "Second" and "Third": the second is shown once, by the one waiter
  // left, and the game cancels the set when it starts again.
  void ExpectTheSecondShownOnceByOneWaiterThenCancelled() {
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.shown.size() >= 2; }, kPatienceMs))
        << testing::PrintToString(service.shown);
    QTest::qWait(500);
    EXPECT_EQ(Waiters(), 1);
    EXPECT_THAT(service.shown, testing::ElementsAre("First: now", "Second: soon"));

    Relaunch();
    Schedule({});
    EXPECT_TRUE(QTest::qWaitFor([&] { return Waiters() == 0; }, kPatienceMs));
    EXPECT_THAT(Entries(), testing::IsEmpty());
  }

  int argumentCount = 0;
  QCoreApplication application{argumentCount, nullptr};
  QProcess daemon;
  NotificationService service;
  const std::filesystem::path autostart = scratch.path / "config with spaces & $signs" / "autostart";
  UtcTime now;
};

TEST_F(WaiterTest, DeliversAfterTheAppHasClosedAndThenEnds) {
  Schedule({{now + 1s, "Soon", "é & <b>"}, {now - 48h, "Missed", "long ago"}, {now - 24h, "Missed", "yesterday"}});
  engine.reset();

  ASSERT_TRUE(QTest::qWaitFor([&] { return !service.shown.empty() && Waiters() == 0; }, kPatienceMs));
  EXPECT_GE(Clock(std::nullopt).UtcNow(), now + 1s);
  EXPECT_EQ(service.shown.back(), "Soon: é &amp; &lt;b&gt;");
  EXPECT_THAT(service.shown, testing::Not(testing::Contains("Missed: long ago")));
  EXPECT_THAT(Entries(), testing::IsEmpty()) << "nothing is left to start after a log-in";
}

TEST_F(WaiterTest, ALogInAfterARestartResumesThePendingSetOnce) {
  service.sessionEndsAfter = 1;
  Schedule({{now, "First", "now"}, {now + 2s, "Second", "soon"}, {now + 48h, "Third", "later"}});
  ASSERT_TRUE(QTest::qWaitFor([&] { return service.shown.size() == 1; }, kPatienceMs));
  ASSERT_EQ(Entries().size(), 1u);
  const std::filesystem::path entry = Entries().front();
  EXPECT_EQ(entry.filename().string().substr(0, 30), "org.tezmind.Tezmind.Reminders-");
  // The computer goes down, once the waiter has noted beside the set that the first is shown. A waiter that dies
  // between the service's answer and that note shows the first again after the restart, rather than risk losing it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return HasNotedProgress(); }, kPatienceMs));
  ASSERT_NO_FATAL_FAILURE(KillWaiters());

  // Twice, as after a log-out that left a waiter running.
  RunAsTheDesktopWould(entry);
  RunAsTheDesktopWould(entry);
  ExpectTheSecondShownOnceByOneWaiterThenCancelled();
}

// The desktop starts the next log-in's waiters while the killed one is still ending, and still holds the set.
TEST_F(WaiterTest, AWaiterStartedWhileTheLastIsStillEndingShowsTheSetOnceItHasEnded) {
  service.sessionEndsAfter = 1;
  Schedule({{now, "First", "now"}, {now + 2s, "Second", "soon"}, {now + 48h, "Third", "later"}});
  ASSERT_TRUE(QTest::qWaitFor([&] { return service.shown.size() == 1 && HasNotedProgress(); }, kPatienceMs));
  const std::filesystem::path entry = Entries().at(0);
  const QStringList sets = QDir(QString::fromStdString((scratch.path / "reminders").string())).entryList({"*.json"});
  ASSERT_EQ(sets.size(), 1);
  ASSERT_NO_FATAL_FAILURE(KillWaiters());

  // From within the folder, so that it does not count as a waiter.
  QProcess ending;
  ending.setWorkingDirectory(QString::fromStdString((scratch.path / "reminders").string()));
  ending.start(TEZ_ENDING_WAITER_PROGRAM, {sets.front() + ".lock"});
  ASSERT_TRUE(ending.waitForReadyRead(kPatienceMs));
  ASSERT_TRUE(QTest::qWaitFor([&] { return State(ending.processId()) == "Z"; }, kPatienceMs));

  RunAsTheDesktopWould(entry);
  RunAsTheDesktopWould(entry);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        const std::vector<int> waiters = WaiterProcesses();
        return waiters.size() == 2 && std::ranges::all_of(waiters, IsAtTheLock);
      },
      kPatienceMs))
      << "they give up on a set whose waiter is ending";
  ending.closeWriteChannel();
  ASSERT_TRUE(ending.waitForFinished(kPatienceMs));

  ExpectTheSecondShownOnceByOneWaiterThenCancelled();
}

// A desktop too busy to answer in time shows the notification all the same, once it catches up.
TEST_F(WaiterTest, ANotificationAnsweredTooLateIsShownOnce) {
  service.answersTooLate = 1;
  Schedule({{now, "First", "now"}, {now + 48h, "Second", "later"}});
  // Noted as shown, and so not asked for again, by this waiter or the next.
  ASSERT_TRUE(QTest::qWaitFor([&] { return HasNotedProgress(); }, kPatienceMs))
      << testing::PrintToString(service.shown);

  Relaunch();
  Schedule({});
  EXPECT_TRUE(QTest::qWaitFor([&] { return Waiters() == 0; }, kPatienceMs));
  EXPECT_THAT(service.shown, ElementsAre("First: now"));
}

// The session ends, and its bus with it, but the waiter outlives both; the next log-in has a bus of its own.
TEST_F(WaiterTest, AWaiterWhoseBusHasGoneLeavesWhatItCouldNotShowToTheNextLogIn) {
  Schedule({{now, "First", "now"}, {now + 4s, "Second", "soon"}, {now + 48h, "Third", "later"}});
  ASSERT_TRUE(QTest::qWaitFor([&] { return service.shown.size() == 1; }, kPatienceMs));
  const std::filesystem::path entry = Entries().at(0);
  // Its answer reached the waiter. One that had not would count the first as not shown, and show it again.
  ASSERT_TRUE(QTest::qWaitFor([&] { return HasNotedProgress(); }, kPatienceMs));

  QDBusConnection::disconnectFromBus("test");
  daemon.terminate();
  ASSERT_TRUE(daemon.waitForFinished(kPatienceMs));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Waiters() == 0; }, kPatienceMs)) << "it waits on a bus that is gone";
  EXPECT_EQ(Entries(), std::vector{entry});

  // The next session's bus is elsewhere. On a slow machine the second may have come before the first bus went.
  const std::vector<std::string> shownBefore = std::exchange(service.shown, {});
  ASSERT_NO_FATAL_FAILURE(StartBus("next-bus"));
  RunAsTheDesktopWould(entry);
  std::vector<std::string> shown;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        shown = shownBefore;
        shown.insert(shown.end(), service.shown.begin(), service.shown.end());
        return shown.size() >= 2 && Waiters() == 1;
      },
      kPatienceMs));
  EXPECT_THAT(shown, ElementsAre("First: now", "Second: soon")) << "each is shown once, none is lost";

  Relaunch();
  Schedule({});
  EXPECT_TRUE(QTest::qWaitFor([&] { return Waiters() == 0; }, kPatienceMs));
}

// The bus answers "no reply" for it as for one too slow to answer, but it showed nothing.
TEST_F(WaiterTest, ANotificationServiceThatWentAwayWithoutAnAnswerIsAskedAgainOnceItIsBack) {
  service.goesAwayOnTheNext = true;
  Schedule({{now, "First", "now"}});
  ASSERT_TRUE(QTest::qWaitFor([&] { return !service.goesAwayOnTheNext; }, kPatienceMs));
  // For the waiter to take the bus's answer.
  QTest::qWait(1000);
  EXPECT_EQ(PendingSets().size(), 1) << "the set was taken as shown";
  EXPECT_EQ(Waiters(), 1);
  EXPECT_THAT(service.shown, testing::IsEmpty());

  ASSERT_NO_FATAL_FAILURE(Serve());
  ASSERT_TRUE(QTest::qWaitFor([&] { return Waiters() == 0; }, kPatienceMs));
  EXPECT_THAT(service.shown, ElementsAre("First: now"));
  EXPECT_THAT(PendingSets(), testing::IsEmpty());
}

// As one in another process namespace: its process id names none here. Until it lets go, the newcomer looks less and
// less often, and then takes the set.
TEST_F(WaiterTest, AWaiterBesideAHolderThatItCannotSeeWaitsWithoutKeepingBusy) {
  const std::filesystem::path folder = scratch.path / "reminders";
  std::filesystem::create_directories(folder);
  const QString set = QString::fromStdString((folder / "set.json").string());
  ASSERT_TRUE(ReminderFile::Write(set, {{now, "First", "now"}}));
  const int lock = open((set + ".lock").toUtf8().constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_EQ(flock(lock, LOCK_EX), 0);
  // Above the highest that the kernel gives.
  const std::string unseen = "4194305";
  ASSERT_EQ(write(lock, unseen.data(), unseen.size()), std::ssize(unseen));

  QProcess waiter;
  waiter.start(TEZ_WAITER_PROGRAM, {set});
  ASSERT_TRUE(waiter.waitForStarted(kPatienceMs));
  const auto wakeUps = [&] {
    QFile status(QString("/proc/%1/task/%1/status").arg(waiter.processId()));
    EXPECT_TRUE(status.open(QIODevice::ReadOnly));
    const QByteArray text = status.readAll();
    const qsizetype at = text.indexOf("voluntary_ctxt_switches:");
    return text.mid(at + 24, text.indexOf('\n', at) - at - 24).trimmed().toInt();
  };
  QTest::qWait(1000);
  const int before = wakeUps();
  QTest::qWait(3000);
  // Every 20 ms, 150.
  EXPECT_LT(wakeUps() - before, 20);
  EXPECT_EQ(waiter.state(), QProcess::Running);

  close(lock);
  // While the service answers.
  ASSERT_TRUE(QTest::qWaitFor([&] { return waiter.state() == QProcess::NotRunning; }, kPatienceMs));
  EXPECT_EQ(waiter.exitCode(), EXIT_SUCCESS);
  EXPECT_THAT(service.shown, ElementsAre("First: now"));
}

TEST_F(WaiterTest, ALaterRunReplacesOrCancelsWhatIsPending) {
  Schedule({{now, "First", "now"}, {now + 24h, "First", "tomorrow"}});
  ASSERT_TRUE(QTest::qWaitFor([&] { return service.shown.size() == 1; }, kPatienceMs));

  Relaunch();
  Schedule({{now, "Second", "now"}, {now + 24h, "Second", "tomorrow"}});
  ASSERT_TRUE(QTest::qWaitFor([&] { return service.shown.size() == 2 && Waiters() == 1; }, kPatienceMs));

  Relaunch();
  Schedule({});
  EXPECT_TRUE(QTest::qWaitFor([&] { return Waiters() == 0; }, kPatienceMs));
  EXPECT_THAT(service.shown, ElementsAre("First: now", "Second: now"));
}

TEST_F(WaiterTest, RefusesAndKeepsAFileThatHoldsNoReminders) {
  const std::filesystem::path path = scratch.path / "other.json";
  for (const char* content : {"", "{}", R"([{"when": "soon"}])"}) {
    std::ofstream(path) << content;
    EXPECT_EQ(QProcess::execute(TEZ_WAITER_PROGRAM, {path.c_str()}), 1) << content;
    EXPECT_TRUE(std::filesystem::exists(path));
  }
}

TEST_F(WaiterTest, AnswersAWrongOptionAsTheOtherProgramsDo) {
  QProcess waiter;
  for (const QStringList& arguments : {QStringList{}, QStringList{"--soon", "file"}, QStringList{"a", "b"}}) {
    waiter.start(TEZ_WAITER_PROGRAM, arguments);
    ASSERT_TRUE(waiter.waitForFinished(kPatienceMs));
    EXPECT_EQ(waiter.exitCode(), EXIT_FAILURE) << arguments.join(' ').toStdString();
    const QByteArray message = waiter.readAllStandardError();
    EXPECT_TRUE(message.startsWith("tezmind-reminders: ") && message.count('\n') == 1) << message.toStdString();
  }
}

}  // namespace
}  // namespace tez
