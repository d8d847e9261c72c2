#pragma once

#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <vector>

namespace tez {

// The keyboard's way through the screens: which controls Tab reaches and in what order, where the focus goes as a
// screen opens or closes, and what the arrows, Page Up, Page Down, Home and End do once no control took them.
//
// A screen is the topmost modal item (a Panel, a Dialog), or the canvas where none is shown. Each remembers the
// controls that had the focus on it, so that the focus comes back to the one that opened the screen above once that
// closes.
class KeyboardFocus {
 public:
  explicit KeyboardFocus(QQuickItem& canvas) : canvas(canvas) {}

  // Where the keyboard is on none of the controls that it can reach, the focus goes, on a screen that another has just
  // closed over, back to the control that last had it there; else to the screen's main action; else, on a panel, to
  // its first control. The control that has the focus is scrolled into view. Returns the screen that has come on top
  // since the focus was last settled, or null.
  QQuickItem* Settle();
  // Whether the focus is on a control that the keyboard can reach.
  bool IsOnAStop() const;
  // Tab and Shift+Tab, in reading order. From the focus that a screen got as it opened, they go to the top of the
  // screen, or to its bottom.
  void Tab(bool backwards);
  // The control that has the focus takes a key, as Return presses it: from there on it is a place in the order, from
  // which Tab goes on, also once the screen that it opened closes.
  void TakePlace();
  // Moves through the list or page that holds the focus, or else scrolls the page on top. False for other keys.
  bool Navigate(const QKeyEvent& event);

 private:
  struct Screen {
    QPointer<QQuickItem> root;
    // Those that had the focus, last the most recent.
    std::vector<QPointer<QQuickItem>> focused;
    // A screen above it has closed, and the focus has yet to come back to the control that opened that.
    bool returnedTo = false;
    // The control that the screen gave the focus to as it opened, while the player has not moved it.
    QPointer<QQuickItem> placed;
  };
  struct Reach {
    QList<QQuickItem*> stops;
    // The views on the screen on top that scroll, in the order of the tree.
    QList<QQuickItem*> scrollables;
    QQuickItem* screen = nullptr;
  };

  Reach Collect() const;
  void Collect(QQuickItem& item, Reach& reach) const;
  // `arrived` tells whether the screen has just come on top.
  Screen& ScreenOnTop(QQuickItem& root, bool& arrived);
  // The item that has the window's focus, if any.
  QQuickItem* ActiveFocus() const;
  QQuickItem* FocusedStop() const;

  // Screen::placed of the screen on top, if that is `screen`.
  QPointer<QQuickItem>* Placed(const QQuickItem& screen);

  QQuickItem& canvas;
  std::vector<Screen> screens;
};

}  // namespace tez
