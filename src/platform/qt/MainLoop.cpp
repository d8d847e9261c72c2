/*
 * Sets up the window while it is hidden, runs the first frames by hand, shows it, and then leaves
 * the frames to a FrameDriver while Qt's event loop blocks here.
 */
#include "platform/qt/MainLoop.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

#include "platform/qt/Artwork.h"
#include "platform/qt/FrameDriver.h"
#include "platform/qt/RendererChoice.h"
#include "platform/qt/Speaker.h"
#include "platform/qt/Window.h"
#include "platform/scene/Engine.h"

namespace tez {
namespace {

void ShrinkToScreen(Window& window) {
  constexpr int kTitleBar = 48;
  window.ShrinkTo(window.screen()->availableSize() - QSize(0, kTitleBar));
}

}  // namespace

int RunMainLoop(Engine& engine) {
  ChooseRenderer();
  // FrameDriver ends the loop, after whatever holds the quit; a closed window must not end it
  // sooner.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  Window& window = Window::Instance();
  window.setIcon(QPixmap::fromImage(Artwork::Instance().SpriteImage("logo", {128, 128}, qRgb(255, 255, 255))));
  ShrinkToScreen(window);
  // The first picture shows the screen that the start-up routes to, which takes it a few frames.
  constexpr int kMostFramesBeforeShowing = 4;
  // One frame runs even if the engine is past its start; after four the window is shown
  // regardless.
  for (int frame = 0; frame < kMostFramesBeforeShowing && (frame == 0 || engine.IsStarting()); ++frame) {
    engine.RunFrame();
  }
  window.show();
  FrameDriver driver(engine, window);
  Speaker speaker;
  return QGuiApplication::exec();
}

}  // namespace tez
