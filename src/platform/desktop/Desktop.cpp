/*
 * Fills in the device description from the primary screen and hooks desktop services up to the
 * engine's own interfaces. The constructor does all of it once, and later requests arrive through
 * what it connected. It needs a Qt application and a current Engine to exist already, since it
 * reads the program's folder and the data directory.
 */
#include "platform/desktop/Desktop.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

#include "platform/desktop/DesktopKeyring.h"
#include "platform/desktop/ReminderAutostart.h"
#include "platform/device/Device.h"
#include "platform/device/Links.h"
#include "platform/device/SecretStore.h"
#include "platform/device/SiteSettings.h"
#include "platform/scene/Engine.h"

namespace tez {
namespace {

void Describe(const QScreen& screen, Device& device) {
  // Qt reports sizes in device-independent pixels. A screen of 1920 by 1080 with a ratio of 2 has
  // 3840 by 2160 real ones, and the dpi is scaled to match.
  const QSizeF pixels = QSizeF(screen.size()) * screen.devicePixelRatio();
  device.model = QSysInfo::prettyProductName().toStdString();
  device.screenSize = {static_cast<float>(pixels.width()), static_cast<float>(pixels.height())};
  device.dpi = static_cast<float>(screen.physicalDotsPerInch() * screen.devicePixelRatio());
  device.orientation =
      screen.isLandscape(screen.orientation()) ? Device::Orientation::Landscape : Device::Orientation::Portrait;
  // The angle is a multiple of 90, so this yields 0 to 3 quarter turns, and the values of Rotation
  // must follow that order.
  device.rotation = Device::Rotation{screen.angleBetween(screen.nativeOrientation(), screen.orientation()) / 90};
}

}  // namespace

Desktop::Desktop()
    : reminders(QCoreApplication::applicationDirPath() + "/tezmind-reminders", ReminderAutostart::DefaultFolder()),
      instance(Engine::Current().dataDir) {
  // Without a screen the device description stays as it was.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) Describe(*screen, Device::Instance());
  if (Global<SiteSettings>().keyring != "off") Global<SecretStore>().UseKeyring(std::make_unique<DesktopKeyring>());
  Links::Instance().opened.Connect(*this, [](const std::string& url) {
    QDesktopServices::openUrl(QUrl::fromEncoded(QByteArray::fromStdString(url)));
  });
}

}  // namespace tez
