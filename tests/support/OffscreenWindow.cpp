/*
 * Drives the game's window without a display: it finds items by name in the Qt Quick tree, sends
 * them mouse, wheel and key events, and reads back properties, colours and faults of layout.
 * Lookups by name see visible items alone, and Render brings the world and the scene up to date
 * before a click or a look at the pixels. The constructor creates the Qt application if there is
 * none and ties Qt's animations and deferred events to the end of the engine's frames. The window
 * and the engine are shared by the process, so focus, size and scroll positions last from one call
 * to the next.
 */
#include "support/OffscreenWindow.h"

#include <QAnimationDriver>
#include <QGuiApplication>
#include <QJSValue>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/qt/WidgetState.h"
#include "platform/qt/Window.h"
#include "platform/qt/WorldItem.h"
#include "platform/scene/Engine.h"

namespace tez {
namespace {

void StartApplication() {
  if (QCoreApplication::instance()) return;
  // Both variables must be set before the application is created, which reads the platform in its
  // constructor.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  // Qt refers to the count and the arguments for as long as the application lives, hence static.
  static int count = 1;
  static char name[] = "tezmind";
  static char* arguments[] = {name, nullptr};
  // Never destroyed: Qt cannot be shut down from a static destructor.
  new QGuiApplication(count, arguments);
}

void DeliverEvents() {
  QCoreApplication::sendPostedEvents();
  // Outside an event loop, the call above leaves objects given to deleteLater alive, so they are
  // asked for by type.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Appends the visible items that match a path, where any number of other items may lie between two
// names: "menu/start" finds a "start" at any depth below a "menu". A hidden item hides all that is
// below it, and nothing is searched below an item that matches the last name.
void Collect(QQuickItem& scope, const QStringList& path, QList<QQuickItem*>& found) {
  for (QQuickItem* child : scope.childItems()) {
    if (!child->isVisible()) continue;
    if (child->objectName() != path.first()) {
      Collect(*child, path, found);
    } else if (path.size() > 1) {
      Collect(*child, path.mid(1), found);
    } else {
      found.append(child);
    }
  }
}

// The item's own rectangle: a field's bounding rectangle is that of its text.
QRectF OwnRect(const QQuickItem& item) { return {QPointF(), item.size()}; }

QPointF CentreOf(const QQuickItem& item) { return item.mapToScene(item.boundingRect().center()); }

// The list that holds the item in one of its rows, and that row, or nulls.
std::pair<QQuickItem*, QQuickItem*> ListAndRowOf(QQuickItem* item) {
  for (; item && item->parentItem(); item = item->parentItem()) {
    // A row is a child of the list's content item, which is a child of the list, so the list is
    // the grandparent. Going outwards from the item, the innermost list wins.
    QQuickItem* list = item->parentItem()->parentItem();
    if (list && list->inherits("QQuickListView") &&
        list->property("contentItem").value<QQuickItem*>() == item->parentItem()) {
      return {list, item};
    }
  }
  return {nullptr, nullptr};
}

// The index of the row in its list, or -1 where the list shows another row there, or none: a row that the list has put
// aside, to be used again or deleted, keeps its place among the rows that it shows.
int IndexOfRow(QQuickItem& list, QQuickItem& row) {
  // indexAt expects a point in the coordinates of the list's contents, not of its visible part.
  const QPointF middle = row.mapToItem(list.property("contentItem").value<QQuickItem*>(), row.boundingRect().center());
  int index = -1;
  QMetaObject::invokeMethod(&list, "indexAt", Q_RETURN_ARG(int, index), Q_ARG(qreal, middle.x()),
                            Q_ARG(qreal, middle.y()));
  QQuickItem* shown = nullptr;
  if (index >= 0) QMetaObject::invokeMethod(&list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, shown), Q_ARG(int, index));
  return shown == &row ? index : -1;
}

QList<QQuickItem*> FindAll(std::string_view name) {
  QList<QQuickItem*> found;
  Collect(*Window::Instance().contentItem(), QString::fromStdString(std::string(name)).split('/'), found);
  // Makes nth count from top to bottom. The heights are rounded and the sort is stable, so items
  // side by side, say at 99.8 and 100.2, both count as 100 and keep the order of the tree.
  std::ranges::stable_sort(found, {}, [](const QQuickItem* item) { return qRound(CentreOf(*item).y()); });
  return found;
}

QQuickItem& Find(std::string_view name, int nth) {
  // Gives null past the end, so asking for the third of two matches throws as well.
  QQuickItem* item = FindAll(name).value(nth);
  if (!item) throw std::runtime_error("Nothing visible is named " + std::string(name));
  return *item;
}

void ScrollIntoView(const QQuickItem& item) {
  for (QQuickItem* view = item.parentItem(); view; view = view->parentItem()) {
    if (!view->inherits("QQuickFlickable")) continue;
    const QRectF place = view->mapRectFromItem(&item, item.boundingRect());
    // The least movement that shows the item. In a view 400 high, an item from 450 to 500 gives
    // 100, which brings its end to the lower edge; one from -30 to 20 gives -30; one wholly in
    // view gives 0. An item taller than the view is aligned by its top.
    const double distance = std::min(place.top(), std::max(0.0, place.bottom() - view->height()));
    view->setProperty("contentY", view->property("contentY").toDouble() + distance);
  }
}

// The scenes' own base of all that can be pressed.
bool IsPressable(const QQuickItem& item) {
  // QML adds a suffix to the class names it generates, so just the beginning is compared, and the
  // base classes are searched so that types derived from Pressable count.
  for (const QMetaObject* type = item.metaObject(); type; type = type->superClass()) {
    if (std::string_view(type->className()).starts_with("Pressable_QML")) return true;
  }
  return false;
}

void CollectUnbound(const QQuickItem& item, std::vector<std::string>& unbound) {
  const QString action = item.property("actionName").toString();
  // A control that names an action must find it, and a pressable one that names none counts as
  // unbound. Hidden items are checked too, unlike in CollectCramped.
  if (action.isEmpty() ? IsPressable(item) : !FindAction(item, action)) {
    unbound.push_back((item.objectName() + " \"" + item.property("text").toString() + "\": " + action).toStdString());
  }
  for (const QQuickItem* child : item.childItems()) CollectUnbound(*child, unbound);
}

void CollectCramped(const QQuickItem& item, std::vector<std::string>& cramped) {
  if (!item.isVisible()) return;
  if (const QString text = item.property("text").toString(); item.inherits("QQuickText") && !text.isEmpty()) {
    const auto number = [&](const char* name) { return item.property(name).toDouble(); };
    const double shownSize = item.property("fontInfo").value<QJSValue>().property("pixelSize").toNumber();
    // Plain text counts as shrunk below three quarters of its wanted size: at a size of 40, 28 is
    // too small and 30 is not.
    const bool isShrunk = item.property("textFormat").toInt() == Qt::PlainText && shownSize < 0.75 * number("size");
    // One unit of excess is allowed before a text counts as too large for its item.
    if (item.property("truncated").toBool() || number("contentWidth") > item.width() + 1 ||
        number("contentHeight") > item.height() + 1 || isShrunk) {
      cramped.push_back(text.left(80).toStdString());
    }
  }
  for (const QQuickItem* child : item.childItems()) CollectCramped(*child, cramped);
}

QPoint ToWindow(Vec2 worldPoint) {
  const WorldItem& world = Window::Instance().World();
  // The camera leads from the world to the item's coordinates, and mapToScene from there to the
  // window's.
  return world.mapToScene(world.Camera().map(QPointF(worldPoint.x, worldPoint.y))).toPoint();
}

// The relative luminance of a colour on the screen, as contrast ratios are reckoned.
double Luminance(QRgb pixel) {
  // Undoes the sRGB curve, as luminances add up only in linear light; 0 stays 0 and 255 becomes 1.
  const auto linear = [](int channel) {
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
}

// The order of the two does not matter. Equal tones give 1, and black against white gives 1.05 /
// 0.05 = 21.
double Contrast(double one, double other) { return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05); }

}  // namespace

// Lets Qt's animations run on the engine's clock, so they move as far as the stepped frames say,
// whatever time really passes.
class OffscreenWindow::Animations final : public QAnimationDriver {
 public:
  // In milliseconds since the last start: a quarter of a second on the engine's clock gives 250.
  qint64 elapsed() const override { return qRound64((Engine::Current().clock.RealTime() - startedAt) * 1000); }

 protected:
  void start() override {
    startedAt = Engine::Current().clock.RealTime();
    QAnimationDriver::start();
  }

 private:
  double startedAt = 0;
};

OffscreenWindow::OffscreenWindow() {
  StartApplication();
  Window& window = Window::Instance();
  animations = std::make_unique<Animations>();
  animations->install();
  window.show();
  window.requestActivate();
  QCoreApplication::processEvents();
  // Deferred events are delivered before the animations advance, once for each frame of the
  // engine.
  Engine::Current().frameEnded.Connect(*this, [this] {
    DeliverEvents();
    if (animations->isRunning()) animations->advance();
  });
}

// Defined here, where Animations is a complete type, as deleting it requires.
OffscreenWindow::~OffscreenWindow() = default;

void OffscreenWindow::Resize(int width, int height) {
  Window::Instance().resize(width, height);
  QCoreApplication::processEvents();
}

void OffscreenWindow::Render() {
  DeliverEvents();
  Window::Instance().World().Refresh();
  // Sent straight to the window, so that it draws now and does not wait for an event loop to ask
  // for it.
  QEvent request(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(&Window::Instance(), &request);
}

void OffscreenWindow::Click(std::string_view name, int nth) {
  FinishRowsAhead();
  Render();
  const QQuickItem& item = Find(name, nth);
  ScrollIntoView(item);
  // The centre is worked out after the scrolling, which may have moved the item.
  QTest::mouseClick(&Window::Instance(), Qt::LeftButton, {}, CentreOf(item).toPoint());
}

void OffscreenWindow::ClickWorld(Vec2 point) {
  Render();
  QTest::mouseClick(&Window::Instance(), Qt::LeftButton, {}, ToWindow(point));
}

void OffscreenWindow::Scroll(std::string_view name, int notches) {
  Render();
  const QPointF at = CentreOf(Find(name, 0));
  // Qt takes a negative angle as turning the wheel towards the user, so positive notches move down
  // the contents: 2 notches give -240.
  QWheelEvent wheel(at, at, {}, {0, -notches * QWheelEvent::DefaultDeltasPerStep}, {}, {}, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&Window::Instance(), &wheel);
}

void OffscreenWindow::Type(std::string_view name, std::string_view text) {
  Click(name);
  Write(text);
}

void OffscreenWindow::Write(std::string_view text) {
  Window& window = Window::Instance();
  // Selects and deletes what the focused field holds, so the text replaces it; an empty text just
  // clears the field.
  QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&window, Qt::Key_Delete);
  for (const QChar letter : QString::fromStdString(std::string(text))) {
    // Each UTF-16 unit goes as text with an unknown key, so letters that no key code stands for
    // can be typed too.
    QTest::sendKeyEvent(QTest::Click, &window, Qt::Key_unknown, QString(letter), {});
  }
}

namespace {

Qt::Key CodeOf(OffscreenWindow::Key key) {
  // Indexed by the value of the enum, so the order must be that of OffscreenWindow::Key, and a new
  // key needs its code at the same place.
  constexpr Qt::Key kCodes[] = {Qt::Key_Tab,  Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Space,  Qt::Key_Escape,
                                Qt::Key_F12,  Qt::Key_Up,      Qt::Key_Down,   Qt::Key_PageUp, Qt::Key_PageDown,
                                Qt::Key_Home, Qt::Key_End,     Qt::Key_Left,   Qt::Key_Right};
  return kCodes[static_cast<int>(key)];
}

}  // namespace

void OffscreenWindow::Press(Key key) { QTest::keyClick(&Window::Instance(), CodeOf(key)); }

// Sends the press alone, so the key stays down until Release; repeated marks it as one that the
// keyboard repeats by itself.
void OffscreenWindow::Hold(Key key, bool repeated) {
  QKeyEvent press(QEvent::KeyPress, CodeOf(key), Qt::NoModifier, {}, repeated);
  QCoreApplication::sendEvent(&Window::Instance(), &press);
}

void OffscreenWindow::Release(Key key) { QTest::keyRelease(&Window::Instance(), CodeOf(key)); }

void OffscreenWindow::SwitchAway() {
  Window& window = Window::Instance();
  const auto activate = [](QWindow& active) {
    active.requestActivate();
    QCoreApplication::processEvents();
    if (QGuiApplication::focusWindow() != &active) throw std::runtime_error("a window could not take the keyboard");
  };
  // The window must have the keyboard first, or the move to the other one would take nothing from
  // it.
  activate(window);
  QWindow elsewhere;
  elsewhere.resize(100, 100);
  elsewhere.show();
  activate(elsewhere);
  // Gives the keyboard back before the other window is destroyed at the end of the scope.
  activate(window);
}

void OffscreenWindow::FinishRowsAhead() {
  if (finishesRowsAhead) Window::Instance().FinishRowsAhead();
}

// Unlike the lookups that need an item, it returns 0 where nothing matches.
int OffscreenWindow::Count(std::string_view name) {
  FinishRowsAhead();
  return static_cast<int>(FindAll(name).size());
}

std::string OffscreenWindow::Property(std::string_view name, const char* property, int nth) {
  FinishRowsAhead();
  Render();
  return Find(name, nth).property(property).toString().toStdString();
}

Bounds OffscreenWindow::WorldBoundsOf(std::string_view name, int nth) {
  FinishRowsAhead();
  Render();
  const QQuickItem& item = Find(name, nth);
  const WorldItem& world = Window::Instance().World();
  // Goes back through the inverse of the camera, the opposite way to ToWindow, so the result is in
  // units of the world.
  const QRectF area = world.Camera().inverted().mapRect(world.mapRectFromItem(&item, item.boundingRect()));
  return {{float(area.left()), float(area.top())}, {float(area.right()), float(area.bottom())}};
}

Color OffscreenWindow::ColorAt(Vec2 worldPoint) {
  Render();
  const QColor color = Window::Instance().grabWindow().pixelColor(ToWindow(worldPoint));
  return Color::Rgb(color.red(), color.green(), color.blue());
}

std::string OffscreenWindow::Focused() {
  Render();
  const QQuickItem* item = Window::Instance().activeFocusItem();
  // An item that Tab cannot reach may hold Qt's focus as well; it is reported as no focus.
  return item && item->activeFocusOnTab() ? item->objectName().toStdString() : "";
}

std::string OffscreenWindow::FocusedProperty(const char* property) {
  Render();
  const QQuickItem* item = Window::Instance().activeFocusItem();
  return item && item->activeFocusOnTab() ? item->property(property).toString().toStdString() : "";
}

int OffscreenWindow::FocusedRow() {
  Render();
  const auto [list, row] = ListAndRowOf(Window::Instance().activeFocusItem());
  // -1 stands both for a focus outside of lists and for one in a row that its list no longer
  // shows.
  return list ? IndexOfRow(*list, *row) : -1;
}

// Returns the first problem found, or an empty text if there is none. The checks go from the
// item's own state to its surroundings, and the costly look at the pixels comes last.
std::string OffscreenWindow::FocusRingProblem() {
  Render();
  const QQuickItem* item = Window::Instance().activeFocusItem();
  if (!item || !item->activeFocusOnTab()) return "the focus is on no control";
  const std::string name = "\"" + item->objectName().toStdString() + "\" (" + item->metaObject()->className() + ")";
  // A Pressable's ring lies 7 units around it; a field shows the focus in its frame.
  const bool isField = item->inherits("QQuickTextInput");
  if (!isField && !item->property("visualFocus").toBool()) return name + " draws no ring";
  if (const auto [list, row] = ListAndRowOf(const_cast<QQuickItem*>(item)); list && IndexOfRow(*list, *row) < 0) {
    return name + " lies in a row that \"" + list->objectName().toStdString() + "\" has put aside";
  }
  const QRectF ring = OwnRect(*item).adjusted(-7, -7, 7, 7);
  for (const QQuickItem* outer = item; outer; outer = outer->parentItem()) {
    if (outer->opacity() < 0.5) return name + " is faded out";
    // The item itself is left out, since its ring lies outside its rectangle; any clipping
    // ancestor has to hold the whole ring.
    if (outer != item && outer->clip() && !outer->boundingRect().contains(outer->mapRectFromItem(item, ring))) {
      return name + " has its ring cut by \"" + outer->objectName().toStdString() + "\"";
    }
  }
  if (const double contrast = FocusRingContrast(); contrast < 3) {
    return name + " has a ring of only " + std::to_string(contrast) + ":1 against what lies beside it";
  }
  return "";
}

// Returns the lowest contrast of the ring with what lies on either side of it, measured in the
// drawn picture, or 0 if nothing can be measured.
double OffscreenWindow::FocusRingContrast() {
  Render();
  const QQuickItem* item = Window::Instance().activeFocusItem();
  if (!item || !item->activeFocusOnTab()) return 0;
  const QImage picture = Window::Instance().grabWindow();
  // The picture is in device pixels, so window positions are multiplied by this before a pixel is
  // read.
  const double ratio = picture.devicePixelRatio();
  const QRectF box = item->mapRectToScene(OwnRect(*item));
  // Window pixels in a canvas unit.
  const double unit = item->mapToScene(QPointF(1, 0)).x() - item->mapToScene(QPointF(0, 0)).x();
  double least = std::numeric_limits<double>::infinity();
  // Across the middle of each side, from outside the ring into the control.
  for (const auto& [middle, outward] : {std::pair(QPointF(box.center().x(), box.top()), QPointF(0, -1)),
                                        {QPointF(box.center().x(), box.bottom()), QPointF(0, 1)},
                                        {QPointF(box.left(), box.center().y()), QPointF(-1, 0)},
                                        {QPointF(box.right(), box.center().y()), QPointF(1, 0)}}) {
    // Counts canvas units from the edge, positive outwards and negative into the control, and
    // gives nothing for a point outside the picture.
    const auto at = [&](double units) -> std::optional<double> {
      const QPoint pixel = ((middle + outward * units * unit) * ratio).toPoint();
      if (!picture.rect().contains(pixel)) return std::nullopt;
      return Luminance(picture.pixel(pixel));
    };
    const std::optional<double> outside = at(9);
    const std::optional<double> inside = at(-3);
    // A side that lies at or beyond the window's edge is left out rather than counted as bad.
    if (!outside || !inside) continue;
    double darkest = 1;
    double lightest = 0;
    // Moves a quarter of a window pixel at a time, so no pixel of the ring is passed over: with
    // half a pixel to a unit, a step is 0.5 units.
    for (double units = 0.5; units <= 6.5; units += 0.25 / unit) {
      const std::optional<double> tone = at(units);
      if (!tone) continue;
      darkest = std::min(darkest, *tone);
      lightest = std::max(lightest, *tone);
    }
    for (const double beside : {*outside, *inside}) {
      // A ring of two tones needs just one of them to stand out, so the better counts for each
      // neighbour. Beside a luminance of 0.18, white gives 1.05 / 0.23, about 4.57, and black 0.23
      // / 0.05 = 4.6, so 4.6 is taken. The worst neighbour of all sides decides.
      least = std::min(least, std::max(Contrast(darkest, beside), Contrast(lightest, beside)));
    }
  }
  // Still infinite when every side was left out.
  return std::isinf(least) ? 0 : least;
}

std::vector<std::string> OffscreenWindow::UnboundControls() {
  FinishRowsAhead();
  Render();
  std::vector<std::string> unbound;
  CollectUnbound(*Window::Instance().contentItem(), unbound);
  return unbound;
}

std::vector<std::string> OffscreenWindow::CrampedTexts() {
  FinishRowsAhead();
  Render();
  std::vector<std::string> cramped;
  CollectCramped(*Window::Instance().contentItem(), cramped);
  return cramped;
}

void OffscreenWindow::SavePng(const std::filesystem::path& file) {
  Render();
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  // Qt reports a failed save by its return value alone, so it is turned into an exception here.
  if (!Window::Instance().grabWindow().save(QString::fromStdString(file), "PNG")) {
    throw std::runtime_error("Cannot write " + file.string());
  }
}

}  // namespace tez
