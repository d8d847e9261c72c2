// tezmind-bare-window: the least that a Qt Quick program can be.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv) {
  const QGuiApplication application(argc, argv);
  QQmlApplicationEngine qml;
  qml.loadData("import QtQuick\nWindow { width: 540; height: 960; visible: true }");
  return qml.rootObjects().isEmpty() ? EXIT_FAILURE : QGuiApplication::exec();
}
