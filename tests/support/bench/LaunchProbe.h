#pragma once

#include <QGenericPlugin>

namespace tez {

// Qt loads this into any program that is started with QT_QPA_GENERIC_PLUGINS=probe:NAME, so that the game is measured
// as it is shipped. It prints a line when a frame has been drawn that shows the item NAME, or any frame if there is no
// name, and closes the window when the standard input ends.
class LaunchProbe final : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QGenericPluginFactoryInterface" FILE "LaunchProbe.json")

 public:
  QObject* create(const QString& key, const QString& itemName) override;
};

}  // namespace tez
