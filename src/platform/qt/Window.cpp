#include "platform/qt/Window.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlProperty>
#include <QQuickImageProvider>
#include <QScopedValueRollback>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "platform/qt/AlertDialog.h"
#include "platform/qt/ArrivalTime.h"
#include "platform/qt/Artwork.h"
#include "platform/qt/FontConfigReadAhead.h"
#include "platform/qt/KeyboardFocus.h"
#include "platform/qt/MenuFaces.h"
#include "platform/qt/RoundedBox.h"
#include "platform/qt/WorldItem.h"
#include "platform/qt/quick/AppBridge.h"
#include "platform/qt/quick/DrawingItem.h"
#include "platform/qt/quick/SoftwareSurface.h"
#include "platform/qt/quick/Stage.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EngineLog.h"
#include "platform/scene/Touch.h"
#include "platform/ui/Application.h"

#ifdef TEZ_DEBUG_BUILD
// Fontconfig and the graphics drivers keep a little memory for good, which is not the game's to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:_dri.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace tez {
namespace {

constexpr QSize kDefaultSize(540, 960);
constexpr QSize kSmallestSize(270, 400);
constexpr double kCanvasWidth = 640;
constexpr double kLeastCanvasHeight = kCanvasWidth * 16 / 9;
// Of a frame's sixteen milliseconds, what making things ahead may take.
constexpr int kIncubationMilliseconds = 1;
// Making a row takes a few milliseconds. What is still being made after this long without one object finished or begun
// waits for something other than this thread, and is left to the frames.
constexpr int kFinishingMilliseconds = 100;
constexpr auto kLongestFinishWithoutProgress = std::chrono::seconds(2);

// Serves "image://sprite/<name>/<rrggbb>".
class SpriteProvider final : public QQuickImageProvider {
 public:
  SpriteProvider() : QQuickImageProvider(Image) {}

  QImage requestImage(const QString& id, QSize* size, const QSize& wanted) override {
    *size = wanted.expandedTo({1, 1});
    const QRgb tint = id.section('/', -1).toUInt(nullptr, 16);
    return Artwork::Instance().Icon(id.section('/', 0, -2), *size, tint);
  }
};

QUrl SceneUrl(const QString& file) { return {"qrc:/scenes/Tezmind/" + file + ".qml"}; }

bool RegisterTypes() {
  qmlRegisterType<Stage>("Tezmind.Platform", 1, 0, "Stage");
  qmlRegisterType<SoftwareSurface>("Tezmind.Platform", 1, 0, "SoftwareSurface");
  qmlRegisterType<DrawingItem>("Tezmind.Platform", 1, 0, "DrawingItem");
  qmlRegisterSingletonType<AppBridge>("Tezmind.Platform", 1, 0, "App",
                                      [](QQmlEngine* qml, QJSEngine*) { return qml->findChild<AppBridge*>(); });
  return true;
}

// How long a screen that comes up by itself, an alert or the welcome, passes over the keys, which were meant for the
// screen beneath.
constexpr double kInterruptionSettlingSeconds = 0.3;

bool IsBackKey(const QKeyEvent& event) { return event.key() == Qt::Key_Escape || event.key() == Qt::Key_Back; }

// Enter closes an alert that offers no choice, and leaves the focus in the form that caused it.
bool AcknowledgesAlert(const QKeyEvent& event) {
  const bool isEnter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
  const Alert* alert = Alerts::Instance().Current();
  return isEnter && !event.isAutoRepeat() && alert && !alert->negative;
}

}  // namespace

void FrameIncubator::Incubate() {
  if (incubatingObjectCount() == 0) return;
  incubateFor(kIncubationMilliseconds);
  incubatingObjectCountChanged(incubatingObjectCount());
}

void FrameIncubator::Finish() {
  auto movedAt = std::chrono::steady_clock::now();
  for (int count = incubatingObjectCount(); count > 0;) {
    incubateFor(kFinishingMilliseconds);
    const int left = incubatingObjectCount();
    const auto now = std::chrono::steady_clock::now();
    if (left != count) {
      movedAt = now;
    } else if (now - movedAt > kLongestFinishWithoutProgress) {
      EngineLog::Write(LogLevel::Warning,
                       "Rows ahead of need could not be made at once: " + std::to_string(left) + " are left");
      incubatingObjectCountChanged(left);
      return;
    }
    count = left;
  }
}

// What is left asks for another frame, even on a still screen.
void FrameIncubator::incubatingObjectCountChanged(int count) {
  if (count > 0 && Engine::Exists()) Engine::Current().Post([] {});
}

Window& Window::Instance() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    throw std::logic_error("Scenes need a window: start the GUI application first");
  }
  return Global<Window>();
}

Window::Window() : bridge(new AppBridge), world(new WorldItem(contentItem())) {
  [[maybe_unused]] static const bool registered = RegisterTypes();
  QFont font(kFontFamily);
  // Hinted advances would space the letters unevenly on the scaled canvas.
  font.setHintingPreference(QFont::PreferNoHinting);
  QGuiApplication::setFont(font);
  // Made here, because painting may happen on the render thread.
  Artwork::Instance();
  Global<RoundedBoxPainter>();

  bridge->setParent(&qml);
  QQmlEngine::setObjectOwnership(bridge, QQmlEngine::CppOwnership);
  qml.addImportPath("qrc:/scenes");
  qml.addImageProvider("sprite", new SpriteProvider);
  qml.setIncubationController(&incubator);

  // The first scene waits for the loader thread to import QtQuick, and meanwhile this thread opens the menu's faces.
  Prepare("SceneCanvas");
  FontConfigReadAhead::Wait();
  OpenMenuFaces(font);
  canvas = Create("SceneCanvas", *contentItem());
  keyboard = std::make_unique<KeyboardFocus>(*canvas);
  setColor(canvas->property("ground").value<QColor>());
  world->setFillColor(color());

  setTitle("Tezmind");
  setMinimumSize(kSmallestSize);
  resize(kDefaultSize);
  LayOut();

  Alerts::Instance().changed.Connect(*this, [this] { ShowAlerts(); });
  const auto unsettle = [this] { focusUnsettled = true; };
  connect(bridge, &AppBridge::focusOffered, this, unsettle);
  connect(this, &QQuickWindow::activeFocusItemChanged, this, unsettle);
  Engine::Current().frameEnded.Connect(*this, [this] {
    incubator.Incubate();
    world->Refresh();
    ShowAlerts();
    if (focusUnsettled) SettleFocus();
  });
}

Window::~Window() {
  hide();
  alertDialog.reset();
  // The scenes go before the QML engine that made them, and with them the rows that their lists hand back later.
  delete canvas;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The scene graph still holds a texture for each picture shown: the images that nothing shows now go from the
  // cache, and the software renderer frees their textures only when it next syncs, which a hidden window never does
  // unless it is grabbed. Otherwise they would outlive the window, pictures and all.
  releaseResources();
  if (isSceneGraphInitialized() && rendererInterface()->graphicsApi() == QSGRendererInterface::Software) grabWindow();
}

QQuickItem& Window::Load(std::string_view file, QQuickItem* slot) {
  loading.Emit(file);
  return *Create(QString::fromUtf8(file.data(), qsizetype(file.size())), slot ? *slot : *canvas);
}

void Window::Prepare(std::string_view file) {
  auto* component = new QQmlComponent(&qml, SceneUrl(QString::fromUtf8(file.data(), qsizetype(file.size()))),
                                      QQmlComponent::Asynchronous, this);
  if (!component->isLoading()) return component->deleteLater();
  connect(component, &QQmlComponent::statusChanged, component, [component](QQmlComponent::Status status) {
    if (status != QQmlComponent::Loading) component->deleteLater();
  });
}

void Window::ShrinkTo(const QSize& room) {
  if (height() <= room.height()) return;
  resize(size().scaled(room, Qt::KeepAspectRatio));
  LayOut();
}

QQuickItem* Window::Create(const QString& file, QQuickItem& parent) {
  QQmlComponent component(&qml, SceneUrl(file));
  auto* item = component.isReady() ? qobject_cast<QQuickItem*>(component.beginCreate(qml.rootContext())) : nullptr;
  if (!item) {
    throw std::runtime_error(("The scene " + file + " does not load: " + component.errorString()).toStdString());
  }
  item->setParent(&parent);
  item->setParentItem(&parent);
  if (&parent != contentItem()) QQmlProperty::write(item, "anchors.fill", QVariant::fromValue(&parent));
  component.completeCreate();
  return item;
}

void Window::LayOut() {
  const double scale = std::min(width() / kCanvasWidth, height() / kLeastCanvasHeight);
  if (scale <= 0) return;
  const double left = std::floor((width() - kCanvasWidth * scale) / 2);
  bridge->SetScale(scale);
  canvas->setScale(scale);
  canvas->setPosition({left, 0});
  canvas->setSize({kCanvasWidth, height() / scale});
  world->setPosition({left, 0});
  world->setSize({width() - 2 * left, double(height())});
  Artwork::Instance().SetCanvasPixels(world->size() * devicePixelRatio());
}

void Window::ShowAlerts() {
  const Alerts& alerts = Alerts::Instance();
  if (!alertDialog && alerts.Current()) alertDialog = std::make_unique<AlertDialog>();
  if (std::exchange(alertsOpened, alerts.Opened()) == alerts.Opened()) return;
  Interrupt(nullptr, !deliveringInput);
}

// What is held down was meant for the screen beneath, and so is what follows at once upon a screen that the player
// did not bring up.
void Window::Interrupt(QQuickItem* screen, bool byItself) {
  interruptingScreen = screen;
  alertInterrupts = !screen;
  passedOver = keysDown;
  interruptedAt.reset();
  if (byItself) interruptedAt = Engine::Current().clock.RealTime();
}

bool Window::IsInterrupted() const {
  if (alertInterrupts) return Alerts::Instance().Current() != nullptr;
  return interruptingScreen && interruptingScreen->isVisible();
}

bool Window::PassesOver(const QKeyEvent& event) {
  const int key = event.key();
  if (event.type() == QEvent::KeyRelease) return !event.isAutoRepeat() && passedOver.erase(key) > 0;
  if (!IsInterrupted()) {
    passedOver.clear();
    return false;
  }
  if (passedOver.contains(key)) return true;
  if (!interruptedAt || Engine::Current().clock.RealTime() - *interruptedAt >= kInterruptionSettlingSeconds) {
    return false;
  }
  passedOver.insert(key);
  return true;
}

void Window::SettleFocus() {
  focusUnsettled = false;
  // A screen that comes unasked comes up by itself, even where the focus settles only as a key arrives.
  QQuickItem* arrived = keyboard->Settle();
  if (arrived && arrived->property("unasked").toBool()) Interrupt(arrived, true);
}

bool Window::event(QEvent* event) {
  const QScopedValueRollback delivering(deliveringInput, deliveringInput || event->isInputEvent());
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin) {
    return DeliverPress(static_cast<QInputEvent&>(*event));
  }
  if (event->type() != QEvent::Close) return QQuickWindow::event(event);
  event->ignore();
  Application::Instance().RequestQuit();
  return true;
}

bool Window::DeliverPress(QInputEvent& press) {
  const auto arrival = ArrivalTime(press.timestamp(), std::chrono::steady_clock::now());
  const QScopedValueRollback timed(Engine::Current().clock.pressedAt, std::optional(arrival));
  bridge->SetKeyboardInUse(false);
  if (press.type() == QEvent::MouseButtonPress && !Touch::Instance().blockedByWidgets) {
    const auto& click = static_cast<const QMouseEvent&>(press);
    if (click.button() == Qt::LeftButton) world->Press(world->mapFromScene(click.position()));
  }
  return QQuickWindow::event(&press);
}

void Window::resizeEvent(QResizeEvent* event) {
  QQuickWindow::resizeEvent(event);
  LayOut();
  world->Refresh();
}

void Window::keyPressEvent(QKeyEvent* event) {
  if (!event->isAutoRepeat()) keysDown.insert(event->key());
  if (PassesOver(*event)) return;
  const bool wasOnAControl = keyboard->IsOnAStop();
  bridge->SetKeyboardInUse(true);
  if (IsBackKey(*event)) return;
  // Before the frame's end, for a key pressed as a screen opens.
  if (focusUnsettled) SettleFocus();
  const bool backwards = event->key() == Qt::Key_Backtab;
  if (event->key() == Qt::Key_Tab || backwards) {
    // A Tab that has just brought the focus onto the screen goes no further.
    if (wasOnAControl || !keyboard->IsOnAStop()) keyboard->Tab(backwards);
  } else if (keyboard->IsOnAStop()) {
    keyboard->TakePlace();
    QQuickWindow::keyPressEvent(event);
    if (!event->isAccepted()) keyboard->Navigate(*event);
  } else if (AcknowledgesAlert(*event)) {
    Alerts::Instance().Answer(Alerts::Choice::Positive);
  } else {
    keyboard->Navigate(*event);
  }
  // The control that now has the focus comes into view before the next frame.
  if (focusUnsettled) SettleFocus();
}

// A key released in another window is never heard of here: none counts as held any longer.
void Window::focusOutEvent(QFocusEvent* event) {
  QQuickWindow::focusOutEvent(event);
  keysDown.clear();
  passedOver.clear();
}

void Window::keyReleaseEvent(QKeyEvent* event) {
  if (!event->isAutoRepeat()) keysDown.erase(event->key());
  if (PassesOver(*event)) return;
  if (!IsBackKey(*event)) {
    QQuickWindow::keyReleaseEvent(event);
  } else if (!event->isAutoRepeat()) {
    Application::Instance().PressBack();
  }
}

}  // namespace tez
