#include "platform/qt/KeyboardFocus.h"

#include <QQuickWindow>
#include <algorithm>
#include <cmath>
#include <utility>

namespace tez {
namespace {

// Room kept around a control scrolled into view: its ring, and a little of what lies beyond.
constexpr double kRevealMargin = 16;
// What an arrow scrolls a page by where it has no control to move to.
constexpr double kLineStep = 72;
constexpr std::size_t kRememberedControls = 16;
// ListView.Contain.
constexpr int kContain = 4;

double Number(const QObject& object, const char* name) { return object.property(name).toDouble(); }

bool IsFlickable(const QQuickItem& item) { return item.inherits("QQuickFlickable"); }
bool IsList(const QQuickItem& item) { return item.inherits("QQuickListView"); }

QQuickItem* ContentOf(const QQuickItem& view) { return view.property("contentItem").value<QQuickItem*>(); }

bool IsContentOfAView(const QQuickItem& item) {
  const QQuickItem* parent = item.parentItem();
  return parent && IsFlickable(*parent) && ContentOf(*parent) == &item;
}

bool Holds(const QQuickItem& outer, const QQuickItem* item) {
  for (; item; item = item->parentItem()) {
    if (item == &outer) return true;
  }
  return false;
}

// Where the view's content may be scrolled to: the least and the greatest contentY.
std::pair<double, double> ScrollRange(const QQuickItem& view) {
  const double top = Number(view, "originY") - Number(view, "topMargin");
  const double bottom =
      Number(view, "originY") + Number(view, "contentHeight") + Number(view, "bottomMargin") - view.height();
  return {top, std::max(top, bottom)};
}

bool CanScroll(const QQuickItem& view) {
  const auto [top, bottom] = ScrollRange(view);
  return bottom > top + 1;
}

void ScrollTo(QQuickItem& view, double contentY) {
  const auto [top, bottom] = ScrollRange(view);
  const double target = std::clamp(contentY, top, bottom);
  if (target == Number(view, "contentY")) return;
  QMetaObject::invokeMethod(&view, "cancelFlick");
  view.setProperty("contentY", target);
  // A list makes the rows that come into view at once, for the keys that follow.
  if (IsList(view)) QMetaObject::invokeMethod(&view, "forceLayout");
}

// Where the item lies in the content of the view, in the coordinates of contentY.
QRectF PlaceIn(const QQuickItem& view, const QQuickItem& item) {
  // Not the bounding rectangle, which for a field is that of its text.
  return ContentOf(view)->mapRectFromItem(&item, QRectF(QPointF(), item.size()));
}

bool IsWhollyInView(const QQuickItem& view, const QQuickItem& item) {
  const QRectF place = PlaceIn(view, item);
  const double top = Number(view, "contentY");
  return place.top() >= top - 0.5 && place.bottom() <= top + view.height() + 0.5;
}

// Scrolls each view around the item just so far that it shows the item whole, with a margin; the item's top wins
// where it is taller than the view.
void Reveal(const QQuickItem& item) {
  for (QQuickItem* outer = item.parentItem(); outer; outer = outer->parentItem()) {
    if (!IsFlickable(*outer)) continue;
    const QRectF place = PlaceIn(*outer, item);
    const double now = Number(*outer, "contentY");
    const double wanted =
        std::min(std::max(now, place.bottom() + kRevealMargin - outer->height()), place.top() - kRevealMargin);
    ScrollTo(*outer, wanted);
  }
}

void FocusOn(QQuickItem& item, Qt::FocusReason reason) {
  item.forceActiveFocus(reason);
  Reveal(item);
}

// The row of the list that holds the item, or null.
QQuickItem* RowOf(const QQuickItem& list, QQuickItem* item) {
  const QQuickItem* content = ContentOf(list);
  for (; item; item = item->parentItem()) {
    if (item->parentItem() == content) return item;
  }
  return nullptr;
}

int IndexOf(QQuickItem& list, const QQuickItem& row) {
  int index = -1;
  const QPointF middle = row.mapToItem(ContentOf(list), row.boundingRect().center());
  QMetaObject::invokeMethod(&list, "indexAt", Q_RETURN_ARG(int, index), Q_ARG(qreal, middle.x()),
                            Q_ARG(qreal, middle.y()));
  return index;
}

// Whether the list shows the item that its content holds: its header, its footer, or the row at the item's place. A row
// that the list has put aside as it scrolled, to be used again or deleted, keeps the place where it was last shown.
bool IsShown(QQuickItem& list, const QQuickItem& item) {
  if (&item == list.property("headerItem").value<QQuickItem*>() ||
      &item == list.property("footerItem").value<QQuickItem*>()) {
    return true;
  }
  const int index = IndexOf(list, item);
  QQuickItem* row = nullptr;
  if (index >= 0) QMetaObject::invokeMethod(&list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
  return row == &item;
}

// The last control that the item holds, in the order of the tree, or null.
QQuickItem* LastStopIn(QQuickItem& item) {
  const QList<QQuickItem*> children = item.childItems();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (!(*child)->isVisible() || !(*child)->isEnabled()) continue;
    if (QQuickItem* last = LastStopIn(**child)) return last;
    if ((*child)->activeFocusOnTab()) return *child;
  }
  return nullptr;
}

// Brings the list's row into view, made if it was not, and gives it the focus, or, reached backwards, its last control.
// False when it cannot take it.
bool FocusRow(QQuickItem& list, int index, bool backwards = false) {
  QMetaObject::invokeMethod(&list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, kContain));
  QMetaObject::invokeMethod(&list, "forceLayout");
  QQuickItem* row = nullptr;
  QMetaObject::invokeMethod(&list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
  if (!row || !row->activeFocusOnTab()) return false;
  QQuickItem* last = backwards ? LastStopIn(*row) : nullptr;
  FocusOn(last ? *last : *row, backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
  return true;
}

bool IsNavigationKey(int key) {
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: return true;
    default: return false;
  }
}

double PageStep(const QQuickItem& view) { return std::max(kLineStep, view.height() - kLineStep); }

// Scrolls the view without moving the focus.
void Scroll(QQuickItem& view, int key) {
  const auto [top, bottom] = ScrollRange(view);
  const double now = Number(view, "contentY");
  switch (key) {
    case Qt::Key_Up: return ScrollTo(view, now - kLineStep);
    case Qt::Key_Down: return ScrollTo(view, now + kLineStep);
    case Qt::Key_PageUp: return ScrollTo(view, now - PageStep(view));
    case Qt::Key_PageDown: return ScrollTo(view, now + PageStep(view));
    case Qt::Key_Home: return ScrollTo(view, top);
    default: return ScrollTo(view, bottom);
  }
}

// Moves from row to row of a list, the focus on `row`: Page Up and Page Down by as many rows as the list shows.
void MoveInList(QQuickItem& list, QQuickItem& row, int key) {
  const int count = list.property("count").toInt();
  const int index = IndexOf(list, row);
  const int perPage = std::max(1, int(list.height() / std::max(1.0, row.height() + Number(list, "spacing"))));
  int target = index;
  switch (key) {
    case Qt::Key_Up: target = index - 1; break;
    case Qt::Key_Down: target = index + 1; break;
    case Qt::Key_PageUp: target = index - perPage; break;
    case Qt::Key_PageDown: target = index + perPage; break;
    case Qt::Key_Home: target = 0; break;
    default: target = count - 1; break;
  }
  target = std::clamp(target, 0, std::max(0, count - 1));
  // Past either end the list shows its margin, and what lies above its first row.
  if (index < 0 || target == index || !FocusRow(list, target)) Scroll(list, key);
}

// Moves among the controls that the view holds, in the order of `stops`, the focus on `focused`.
void MoveInView(QQuickItem& view, const QList<QQuickItem*>& stops, QQuickItem& focused, int key) {
  QList<QQuickItem*> inside;
  for (QQuickItem* stop : stops) {
    if (Holds(view, stop)) inside.append(stop);
  }
  const qsizetype index = inside.indexOf(&focused);
  const auto [top, bottom] = ScrollRange(view);
  if (key == Qt::Key_Up || key == Qt::Key_Down) {
    const qsizetype next = index + (key == Qt::Key_Down ? 1 : -1);
    if (next < 0 || next >= inside.size()) return Scroll(view, key);
    return FocusOn(*inside[next], Qt::TabFocusReason);
  }
  if (key == Qt::Key_Home || key == Qt::Key_End) {
    FocusOn(key == Qt::Key_Home ? *inside.front() : *inside.back(), Qt::TabFocusReason);
    return ScrollTo(view, key == Qt::Key_Home ? top : bottom);
  }
  // A page further, and the focus on the control that the page now shows nearest to where it was.
  Scroll(view, key);
  if (IsWhollyInView(view, focused)) return;
  const auto shown = [&](QQuickItem* stop) { return IsWhollyInView(view, *stop); };
  QQuickItem* nearest = nullptr;
  if (key == Qt::Key_PageDown) {
    if (const auto first = std::ranges::find_if(inside, shown); first != inside.end()) nearest = *first;
  } else if (const auto last = std::ranges::find_if(inside.rbegin(), inside.rend(), shown); last != inside.rend()) {
    nearest = *last;
  }
  if (nearest) FocusOn(*nearest, Qt::TabFocusReason);
}

}  // namespace

void KeyboardFocus::Collect(QQuickItem& item, Reach& reach) const {
  if (!item.isVisible() || !item.isEnabled()) return;
  if (item.property("modal").toBool()) reach = {.screen = &item};
  if (item.activeFocusOnTab()) reach.stops.append(&item);
  if (IsFlickable(item)) reach.scrollables.append(&item);
  QList<QQuickItem*> children = item.childItems();
  if (IsContentOfAView(item)) {
    // A list makes and reuses its rows in any order: those it shows are reached in the order in which they lie.
    if (QQuickItem* view = item.parentItem(); IsList(*view)) {
      children.removeIf([view](const QQuickItem* child) { return !IsShown(*view, *child); });
    }
    std::ranges::stable_sort(children, {}, [](const QQuickItem* child) { return std::pair(child->y(), child->x()); });
  } else {
    // The control with the focus is raised above its neighbours for its ring, and keeps its place.
    std::ranges::stable_sort(children, {}, [](const QQuickItem* child) {
      return child->z() - (child->property("visualFocus").toBool() ? 1 : 0);
    });
  }
  for (QQuickItem* child : children) Collect(*child, reach);
}

KeyboardFocus::Reach KeyboardFocus::Collect() const {
  Reach reach{.screen = &canvas};
  Collect(canvas, reach);
  return reach;
}

KeyboardFocus::Screen& KeyboardFocus::ScreenOnTop(QQuickItem& root, bool& arrived) {
  std::erase_if(screens, [](const Screen& screen) { return !screen.root; });
  const auto found = std::ranges::find(screens, &root, [](const Screen& screen) { return screen.root.data(); });
  arrived = found == screens.end();
  if (arrived) {
    if (!screens.empty()) screens.back().returnedTo = false;
    return screens.emplace_back(Screen{&root, {}});
  }
  if (found + 1 != screens.end()) {
    found->returnedTo = true;
    screens.erase(found + 1, screens.end());
  }
  return screens.back();
}

QPointer<QQuickItem>* KeyboardFocus::Placed(const QQuickItem& screen) {
  return !screens.empty() && screens.back().root == &screen ? &screens.back().placed : nullptr;
}

QQuickItem* KeyboardFocus::ActiveFocus() const {
  return canvas.window() ? canvas.window()->activeFocusItem() : nullptr;
}

QQuickItem* KeyboardFocus::FocusedStop() const {
  QQuickItem* focused = ActiveFocus();
  return focused && Collect().stops.contains(focused) ? focused : nullptr;
}

bool KeyboardFocus::IsOnAStop() const { return FocusedStop() != nullptr; }

QQuickItem* KeyboardFocus::Settle() {
  const Reach reach = Collect();
  bool arrived = false;
  Screen& screen = ScreenOnTop(*reach.screen, arrived);
  QQuickItem* const newOnTop = arrived ? reach.screen : nullptr;
  QQuickItem* focus = ActiveFocus();
  if (!reach.stops.contains(focus)) {
    focus = nullptr;
    for (auto last = screen.focused.rbegin(); screen.returnedTo && last != screen.focused.rend() && !focus; ++last) {
      if (reach.stops.contains(last->data())) focus = *last;
    }
    if (focus) screen.returnedTo = false;
    if (!focus) {
      const auto main = std::ranges::find_if(
          reach.stops, [](const QQuickItem* stop) { return stop->property("mainAction").toBool(); });
      if (main != reach.stops.end()) focus = *main;
      // The bare canvas, the menu or a game, keeps the focus off its controls until the keyboard or a main action
      // brings it there.
      if (!focus && reach.screen != &canvas && !reach.stops.isEmpty()) focus = reach.stops.front();
      if (!focus) return newOnTop;
      screen.placed = focus;
    }
    focus->forceActiveFocus(Qt::OtherFocusReason);
  } else if (focus != screen.placed) {
    screen.placed = nullptr;
  }
  std::erase_if(screen.focused, [focus](const QPointer<QQuickItem>& had) { return !had || had == focus; });
  screen.focused.emplace_back(focus);
  if (screen.focused.size() > kRememberedControls) screen.focused.erase(screen.focused.begin());
  Reveal(*focus);
  return newOnTop;
}

void KeyboardFocus::Tab(bool backwards) {
  const Reach reach = Collect();
  if (reach.stops.isEmpty()) return;
  QQuickItem* focused = ActiveFocus();
  const qsizetype count = reach.stops.size();
  const qsizetype current = reach.stops.indexOf(focused);
  // The focus that a screen was given as it opened marks what Return takes, not a place in the order: the first Tab
  // goes to the top of the screen.
  QPointer<QQuickItem>* placed = Placed(*reach.screen);
  if (current >= 0 && placed && std::exchange(*placed, nullptr) == focused) {
    qsizetype first = backwards ? count - 1 : 0;
    if (first == current) first = (first + (backwards ? count - 1 : 1)) % count;
    return FocusOn(*reach.stops[first], backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
  }
  const qsizetype next = current < 0 ? (backwards ? count - 1 : 0) : (current + (backwards ? count - 1 : 1)) % count;
  // Within a list, the next row may not have been made yet.
  for (QQuickItem* outer = current < 0 ? nullptr : focused->parentItem(); outer; outer = outer->parentItem()) {
    if (!IsList(*outer) || Holds(*outer, reach.stops[next])) continue;
    if (QQuickItem* row = RowOf(*outer, focused)) {
      const int index = IndexOf(*outer, *row) + (backwards ? 0 : 1);
      // Backwards, from a row's own control to the row itself.
      if (backwards && row != focused && row->activeFocusOnTab()) return FocusOn(*row, Qt::BacktabFocusReason);
      if (backwards && index > 0 && FocusRow(*outer, index - 1, true)) return;
      if (!backwards && index < outer->property("count").toInt() && FocusRow(*outer, index)) return;
    }
    break;
  }
  // Into a list from beyond it, at its first row or, backwards, its last, which may not have been made yet.
  for (QQuickItem* outer = reach.stops[next]->parentItem(); outer; outer = outer->parentItem()) {
    if (!IsList(*outer)) continue;
    const int rows = outer->property("count").toInt();
    if ((current < 0 || !Holds(*outer, focused)) && rows > 0 && FocusRow(*outer, backwards ? rows - 1 : 0, backwards)) {
      return;
    }
    break;
  }
  FocusOn(*reach.stops[next], backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
}

void KeyboardFocus::TakePlace() {
  if (QPointer<QQuickItem>* placed = Placed(*Collect().screen)) *placed = nullptr;
}

bool KeyboardFocus::Navigate(const QKeyEvent& event) {
  if (!IsNavigationKey(event.key()) || (event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  const Reach reach = Collect();
  QQuickItem* focused = ActiveFocus();
  if (!reach.stops.contains(focused)) focused = nullptr;
  if (QPointer<QQuickItem>* placed = Placed(*reach.screen)) *placed = nullptr;
  QQuickItem* view = nullptr;
  for (QQuickItem* outer = focused ? focused->parentItem() : nullptr; outer && !view; outer = outer->parentItem()) {
    if (reach.scrollables.contains(outer)) view = outer;
  }
  if (view && focused) {
    if (QQuickItem* row = IsList(*view) ? RowOf(*view, focused) : nullptr) {
      MoveInList(*view, *row, event.key());
    } else {
      MoveInView(*view, reach.stops, *focused, event.key());
    }
    return true;
  }
  // The focus lies outside every view that scrolls: the largest of those on the screen scrolls.
  QQuickItem* largest = nullptr;
  for (QQuickItem* scrollable : reach.scrollables) {
    const auto area = [](const QQuickItem* item) { return item->width() * item->height(); };
    if (CanScroll(*scrollable) && (!largest || area(scrollable) > area(largest))) largest = scrollable;
  }
  if (!largest) return false;
  Scroll(*largest, event.key());
  return true;
}

}  // namespace tez
