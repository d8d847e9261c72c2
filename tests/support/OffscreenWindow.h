#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Geometry.h"
#include "platform/scene/Lifetime.h"

namespace tez {

// The real window of the current engine, with no display, and a hand to work it. Its QML animations follow the
// engine's clock. Make it before the first scene view, and drop it before the engine.
//
// A name is an objectName, or a path of them such as "pausePanel/close". Only visible items count; `nth` picks among
// several from top to bottom. Asking for one that is not there throws.
class OffscreenWindow final : public Lifetime {
 public:
  enum class Key { Tab, Backtab, Enter, Space, Escape, F12, Up, Down, PageUp, PageDown, Home, End, Left, Right };

  OffscreenWindow();
  ~OffscreenWindow();

  void Resize(int width, int height);

  // Real pointer events at the item's centre, so that whatever covers it gets the click. Scrolls it into view first.
  void Click(std::string_view name, int nth = 0);
  void ClickWorld(Vec2 point);
  // Turns the wheel over the item; positive notches move down the page.
  void Scroll(std::string_view name, int notches);
  // Clicks the field and replaces its text.
  void Type(std::string_view name, std::string_view text);
  // Replaces the text of the field that has the focus, by keys alone.
  void Write(std::string_view text);
  void Press(Key key);
  // Presses the key and keeps it down: `repeated` for the presses that a held key repeats.
  void Hold(Key key, bool repeated = false);
  void Release(Key key);
  // Another window takes the keyboard and gives it back, as when the player switches to another program and returns:
  // what is pressed or released there is not heard of here.
  void SwitchAway();

  int Count(std::string_view name);
  bool IsVisible(std::string_view name) { return Count(name) > 0; }
  std::string Text(std::string_view name, int nth = 0) { return Property(name, "text", nth); }
  std::string Property(std::string_view name, const char* property, int nth = 0);
  // The part of the world that the item lies over.
  Bounds WorldBoundsOf(std::string_view name, int nth = 0);
  // What is drawn at a point of the world.
  Color ColorAt(Vec2 worldPoint);
  // The objectName of the control that the keyboard is on, or "" when it is on none.
  std::string Focused();
  // A property of the control that the keyboard is on, or "" when it is on none.
  std::string FocusedProperty(const char* property);
  // The index of the row of a list that holds the control that the keyboard is on: -1 when it lies in no list, or in a
  // row that the list has put aside as it scrolled.
  int FocusedRow();
  // Why the control that the keyboard is on does not show it, whole, unhidden and plain to see: "" when it does.
  std::string FocusRingProblem();
  // From a picture of the window, the least contrast between the focus ring and what lies beside it on each side of
  // the control: the ground outside the ring and the control's own edge within. Of a ring of two tones, the one that
  // stands out the more from each counts. 0 when the focus is on no control, or the control lies out of the window.
  double FocusRingContrast();
  // The loaded controls, visible or not, that have no action or one that nothing is bound to.
  std::vector<std::string> UnboundControls();
  // The visible texts that are cut short, spill out of their place, or had to shrink by more than a quarter.
  std::vector<std::string> CrampedTexts();

  // Whether what the window asks about waits for the rows that lists make ahead of need. Those are not drawn until
  // whole, and a player sees them only after a few frames. A row still being made is already among the visible items,
  // at the top of its list with its texts not yet laid out, so the checks above would otherwise find it cramped.
  bool finishesRowsAhead = true;

  // Draws a frame, as the window would after the engine's.
  void Render();
  void SavePng(const std::filesystem::path& file);

 private:
  void FinishRowsAhead();

  class Animations;
  std::unique_ptr<Animations> animations;
};

}  // namespace tez
