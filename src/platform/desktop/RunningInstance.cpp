/*
 * Puts an object on the session bus under a name derived from the data directory, and answers the
 * method Raise there. The running process claims the name in its constructor and gives it up in
 * its destructor. A second start calls the static Raise, which derives the same name from the same
 * directory and blocks until handleMessage in the first process has replied.
 */
#include "platform/desktop/RunningInstance.h"

#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusMessage>

#include "platform/device/DesktopEntry.h"
#include "platform/qt/Window.h"
#include "platform/scene/EngineLog.h"
#include "platform/ui/Application.h"

namespace tez {
namespace {

constexpr const char* kPath = "/org/tezmind/Tezmind";
constexpr const char* kInterface = "org.tezmind.Tezmind.Window";
constexpr int kPatienceMs = 5000;

// The same for every spelling of a directory.
QString ServiceFor(const std::filesystem::path& dataDir) {
  std::error_code ignored;
  const std::string name = std::filesystem::weakly_canonical(std::filesystem::absolute(dataDir), ignored).string();
  const QByteArray digest =
      QCryptographicHash::hash(QByteArray::fromStdString(name), QCryptographicHash::Sha256).toHex();
  // A path may hold characters that a bus name cannot, hexadecimal digits fit. The "d" is there
  // because no part of a bus name may begin with a digit: a digest of 3fa9... ends the name with
  // "Instance.d3fa9...".
  return QString("%1.Instance.d%2").arg(kDesktopId, digest.left(16));
}

}  // namespace

RunningInstance::RunningInstance(const std::filesystem::path& dataDir) : service(ServiceFor(dataDir)) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  // The object comes first, so that whoever finds the name finds the object behind it too.
  registered = bus.registerVirtualObject(kPath, this) && bus.registerService(service);
  if (!registered) EngineLog::Write(LogLevel::Warning, "A second start cannot find this one: " + service.toStdString());
}

RunningInstance::~RunningInstance() {
  if (!registered) return;
  QDBusConnection bus = QDBusConnection::sessionBus();
  bus.unregisterService(service);
  bus.unregisterObject(kPath);
}

bool RunningInstance::Raise(const std::filesystem::path& dataDir) {
  const QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  const auto call = QDBusMessage::createMethodCall(ServiceFor(dataDir), kPath, kInterface, "Raise");
  // A name without an owner, a wait of more than five seconds and the refusal of a closing
  // instance all come back as error messages, hence as false.
  return bus.call(call, QDBus::Block, kPatienceMs).type() == QDBusMessage::ReplyMessage;
}

QString RunningInstance::introspect(const QString& /*path*/) const {
  return QString(R"(<interface name="%1"><method name="Raise"/></interface>)").arg(kInterface);
}

bool RunningInstance::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
  if (message.interface() != kInterface || message.member() != "Raise") return false;
  // The window is gone for good, and showing it again would only delay the exit.
  if (Application::Instance().IsQuitRequested()) {
    return connection.send(message.createErrorReply(QDBusError::Failed, "Tezmind is closing"));
  }
  Window& window = Window::Instance();
  // Only for a minimized or hidden window: showNormal would also take a maximized or full-screen
  // one out of that state.
  if (window.visibility() == QWindow::Minimized || !window.isVisible()) window.showNormal();
  window.raise();
  window.requestActivate();
  EngineLog::Write(LogLevel::Info, "Raised by a second start");
  return connection.send(message.createReply());
}

}  // namespace tez
