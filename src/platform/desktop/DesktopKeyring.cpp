/*
 * Stores secrets in the session's keyring through QtKeychain and makes its asynchronous jobs look
 * like plain calls. Read, Write and Delete all go through Perform, which first checks that a
 * keyring can be reached, then runs a job inside a local event loop until it finishes, time runs
 * out or a stop is requested. The callers turn the resulting error code into their own answers.
 */
#include "platform/desktop/DesktopKeyring.h"

#include <qt6keychain/keychain.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>

#include "platform/device/SiteSettings.h"
#include "platform/qt/RunEventLoop.h"
#include "platform/scene/Engine.h"

namespace tez {
namespace {

// Time enough to type the keyring's password.
constexpr std::chrono::seconds kPatience{60};

// Asked first, because looking for a keyring that is not there can launch a bus or wait for a time-out.
bool SessionHasKeyring() {
  // Checks both the variable and the usual socket before touching sessionBus, which would itself
  // try to connect.
  if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") &&
      !QFile::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/bus")) {
    return false;
  }
  const QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
  if (!bus) return false;
  // Activatable names count too, because a keyring service that is not running yet can be started
  // on demand.
  const QStringList names = bus->registeredServiceNames().value() + bus->activatableServiceNames().value();
  return names.contains("org.freedesktop.secrets") || names.contains("org.kde.kwalletd5");
}

struct Outcome {
  // Stands until a job reports back, so an early return, a time-out and a stop all read as
  // failure.
  QKeychain::Error error = QKeychain::NoBackendAvailable;
  std::string text;
};

template <class Job>
Outcome Perform(const std::string& service, const std::string& name, const std::stop_token& stop,
                const std::string& value = "") {
  Outcome outcome;
  if (stop.stop_requested() || !SessionHasKeyring()) return outcome;
  QEventLoop loop;
  // A job deletes itself when it ends, which may be after we have given up on it.
  auto* job = new Job(QString::fromStdString(service));
  job->setKey(QString::fromStdString(name));
  if constexpr (std::is_same_v<Job, QKeychain::WritePasswordJob>) job->setTextData(QString::fromStdString(value));
  // The loop is also the connection's context object. If Perform gives up first, destroying the
  // loop cuts the connection, and a job that finishes late cannot write to locals that are gone.
  QObject::connect(job, &Job::finished, &loop, [&] {
    outcome.error = job->error();
    if constexpr (std::is_same_v<Job, QKeychain::ReadPasswordJob>) outcome.text = job->textData().toStdString();
    loop.quit();
  });
  job->start();
  RunEventLoop(loop, kPatience, stop);
  return outcome;
}

// A missing entry is still an answer from a working keyring. Read then returns an empty text
// rather than nullopt, and deleting what is not there succeeds.
bool Answered(const Outcome& outcome) {
  return outcome.error == QKeychain::NoError || outcome.error == QKeychain::EntryNotFound;
}

}  // namespace

// The data directory is part of the service name, so each directory has its own secrets. Its
// canonical form makes a symbolic link lead to the same ones.
DesktopKeyring::DesktopKeyring()
    : service(Global<SiteSettings>().applicationId + ' ' +
              std::filesystem::weakly_canonical(Engine::Current().dataDir).string()) {}

std::optional<std::string> DesktopKeyring::Read(const std::string& name, const std::stop_token& stop) {
  const Outcome outcome = Perform<QKeychain::ReadPasswordJob>(service, name, stop);
  return Answered(outcome) ? std::optional(outcome.text) : std::nullopt;
}

bool DesktopKeyring::Write(const std::string& name, const std::string& value, const std::stop_token& stop) {
  return Perform<QKeychain::WritePasswordJob>(service, name, stop, value).error == QKeychain::NoError;
}

bool DesktopKeyring::Delete(const std::string& name, const std::stop_token& stop) {
  return Answered(Perform<QKeychain::DeletePasswordJob>(service, name, stop));
}

}  // namespace tez
