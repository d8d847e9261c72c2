/*
 * Joins the sandbox to a window and turns Qt's warnings and logged exceptions into test failures.
 * Input goes to the window first, and the frame that follows lets the game respond.
 */
#include "support/UiTest.h"

#include <QString>
#include <cstdlib>

namespace tez {
namespace {

void FailOnWarning(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
  if (type != QtDebugMsg && type != QtInfoMsg) ADD_FAILURE() << message.toStdString();
}

}  // namespace

UiTest::UiTest() {
  ui.emplace();
  qInstallMessageHandler(FailOnWarning);
}

UiTest::~UiTest() {
  // The window must go before the engine. The handler stays until both are gone and the log is
  // read after, so trouble during shutdown also fails the test.
  ui.reset();
  engine.reset();
  qInstallMessageHandler(nullptr);
  for (const std::string& line : log.Lines(LogLevel::Exception)) ADD_FAILURE() << line;
  for (const std::string& line : log.Errors()) {
    if (line.starts_with("There is no text")) ADD_FAILURE() << line;
  }
}

void UiTest::Open(std::string scene) {
  engine->LoadScene(std::move(scene));
  Step(2);
}

void UiTest::Relaunch() {
  // Sandbox::Relaunch() replaces the engine, which the old window must not outlive.
  ui.reset();
  Sandbox::Relaunch();
  ui.emplace();
}

void UiTest::Click(std::string_view name, int nth) {
  ui->Click(name, nth);
  Step();
}

void UiTest::PressBack() {
  ui->Press(OffscreenWindow::Key::Escape);
  Step();
}

void UiTest::Shot(const std::string& name) {
  if (const char* directory = std::getenv("TEZ_SHOTS")) ui->SavePng(std::filesystem::path(directory) / (name + ".png"));
}

}  // namespace tez
