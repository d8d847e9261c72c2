#pragma once

#include <QDBusVirtualObject>
#include <QString>
#include <filesystem>

namespace tez {

// The game's name on the session bus, one for each data directory, through which a second start on the same directory
// raises the window of the first.
class RunningInstance final : public QDBusVirtualObject {
 public:
  // Claims the name for `dataDir`. Without a session bus a second start cannot find this one, and says that it runs.
  explicit RunningInstance(const std::filesystem::path& dataDir);
  ~RunningInstance() override;
  RunningInstance(const RunningInstance&) = delete;
  RunningInstance& operator=(const RunningInstance&) = delete;

  // Asks the instance on `dataDir` to show its window. False when none answers. Needs a QCoreApplication.
  static bool Raise(const std::filesystem::path& dataDir);

 private:
  QString introspect(const QString& path) const override;
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

  const QString service;
  bool registered = false;
};

}  // namespace tez
