#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <fstream>

#include "platform/qt/DesktopReminders.h"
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

 private:
  QString introspect(const QString&) const override { return {}; }

  bool handleMessage(const QDBusMessage& call, const QDBusConnection& bus) override {
    EXPECT_EQ(call.member().toStdString(), "Notify");
    EXPECT_EQ(call.signature().toStdString(), "susssasa{sv}i");
    const QVariantList arguments = call.arguments();
    EXPECT_GT(QFileInfo(arguments.value(2).toString()).size(), 0) << "no icon";
    shown.push_back((arguments.value(3).toString() + ": " + arguments.value(4).toString()).toStdString());
    return bus.send(call.createReply(1u));
  }
};

// The real waiter program, on a session bus of its own.
struct WaiterTest : testing::Test, Sandbox {
  void SetUp() override {
    const QString address = QString::fromStdString("unix:path=" + (scratch.path / "bus").string());
    daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address", "--address=" + address});
    ASSERT_TRUE(daemon.waitForReadyRead(kPatienceMs));
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
    auto bus = QDBusConnection::connectToBus(address, "test");
    ASSERT_TRUE(bus.registerVirtualObject("/org/freedesktop/Notifications", &service));
    ASSERT_TRUE(bus.registerService("org.freedesktop.Notifications"));
  }

  void TearDown() override {
    QDBusConnection::disconnectFromBus("test");
    daemon.terminate();
    daemon.waitForFinished();
  }

  static void Schedule(std::vector<Notification> notifications) {
    const DesktopReminders desktop(TEZ_WAITER_PROGRAM);
    Notifications::Instance().Schedule(std::move(notifications));
  }

  int Waiters() const {
    const QByteArray folder = (scratch.path / "reminders").c_str();
    return static_cast<int>(std::ranges::count_if(QDir("/proc").entryList({"[0-9]*"}), [&](const QString& process) {
      QFile commandLine("/proc/" + process + "/cmdline");
      return commandLine.open(QIODevice::ReadOnly) && commandLine.readAll().contains(folder);
    }));
  }

  int argumentCount = 0;
  QCoreApplication application{argumentCount, nullptr};
  QProcess daemon;
  NotificationService service;
  const UtcTime now = Clock(std::nullopt).UtcNow();
};

TEST_F(WaiterTest, DeliversAfterTheAppHasClosedAndThenEnds) {
  Schedule({{now + 1s, "Soon", "é & <b>"}, {now - 48h, "Missed", "long ago"}, {now - 24h, "Missed", "yesterday"}});
  engine.reset();

  ASSERT_TRUE(QTest::qWaitFor([&] { return !service.shown.empty() && Waiters() == 0; }, kPatienceMs));
  EXPECT_GE(Clock(std::nullopt).UtcNow(), now + 1s);
  EXPECT_EQ(service.shown.back(), "Soon: é &amp; &lt;b&gt;");
  EXPECT_THAT(service.shown, testing::Not(testing::Contains("Missed: long ago")));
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

}  // namespace
}  // namespace tez
