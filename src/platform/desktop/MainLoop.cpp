#include "platform/desktop/MainLoop.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QTimer>
#include <chrono>
#include <cstdlib>

#include "platform/desktop/EndSignals.h"
#include "platform/device/DesktopEntry.h"
#include "platform/qt/Artwork.h"
#include "platform/qt/FrameDriver.h"
#include "platform/qt/RendererChoice.h"
#include "platform/qt/Window.h"
#include "platform/scene/Engine.h"
#include "platform/sound/Speaker.h"
#include "platform/ui/Application.h"

namespace tez {
namespace {

void ShrinkToScreen(Window& window) {
  constexpr int kTitleBar = 48;
  // Where the screen seems free of panels, as under Wayland, which does not say where they are.
  constexpr int kPanelsPercent = 10;
  const QScreen& screen = *window.screen();
  QSize room = screen.availableSize();
  if (screen.availableGeometry() == screen.geometry()) room.rheight() -= room.height() * kPanelsPercent / 100;
  window.ShrinkTo(room - QSize(0, kTitleBar));
}

// Until the window has drawn its first picture, which the start-up has readied, so that no frame's work goes before it;
// or for a moment at most, for a window that is not shown at once.
void DrawFirstPicture(Window& window) {
  using namespace std::chrono_literals;
  constexpr auto kLongestWait = 250ms;
  QEventLoop loop;
  QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
  QTimer::singleShot(kLongestWait, &loop, &QEventLoop::quit);
  window.show();
  loop.exec();
}

}  // namespace

int RunMainLoop(Engine& engine, std::span<const std::string_view> firstFiles) {
  QGuiApplication::setDesktopFileName(kDesktopId);
  ChooseRenderer();
  QGuiApplication::setQuitOnLastWindowClosed(false);
  Window& window = Window::Instance();
  for (const std::string_view file : firstFiles) window.Prepare(file);
  window.setIcon(QPixmap::fromImage(Artwork::Instance().SpriteImage("logo", {128, 128}, qRgb(255, 255, 255))));
  ShrinkToScreen(window);
  // From the first frame on the game may have something to save.
  EndSignals::NoteForTheLoop();
  // The first picture shows the screen that the start-up routes to, which takes it a few frames.
  constexpr int kMostFramesBeforeShowing = 4;
  for (int frame = 0; frame < kMostFramesBeforeShowing && (frame == 0 || engine.IsStarting()); ++frame) {
    engine.RunFrame();
  }
  DrawFirstPicture(window);
  FrameDriver driver(engine, window);
  Speaker speaker;
  const EndSignals endSignals;
  const int status = QGuiApplication::exec();
  if (status != EXIT_SUCCESS || Application::Instance().IsQuitRequested()) return status;
  // Something else ended the event loop, and the game still goes to the background and syncs on its way out.
  Application::Instance().RequestQuit();
  return QGuiApplication::exec();
}

}  // namespace tez
