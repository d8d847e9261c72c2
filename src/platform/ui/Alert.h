#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "platform/scene/Signal.h"

namespace tez {

// A modal dialog with one or two buttons. Its texts are already localised.
struct Alert {
  struct Button {
    std::string caption;
    std::function<void()> action;
  };

  std::string title;
  std::string message;
  Button positive;
  std::optional<Button> negative;
  // Runs whenever the dialog closes: after a button's action, or on the back key.
  std::function<void()> dismissed;
  // For an alert whose positive button destroys something: it opens with the focus on the negative one.
  bool destructive = false;
};

// The alerts waiting for the player, one at a time, oldest first. The window shows Current(); without a window a test
// reads and answers it here.
class Alerts {
 public:
  enum class Choice { Positive, Negative, Back };

  static Alerts& Instance();

  // The alert's actions run only while `owner` lives.
  void Show(const Lifetime& owner, Alert alert);
  // For actions that refer to nothing that can die.
  void Show(Alert alert);

  // Null when none is showing.
  const Alert* Current() const { return queue.empty() ? nullptr : &queue.front().alert; }
  void Answer(Choice choice);
  // How many alerts have come up so far, each counted as it becomes the current one.
  int Opened() const { return opened; }

  Signal<> changed;

 private:
  struct Entry {
    Alert alert;
    std::optional<Weak<const Lifetime>> owner;
  };

  std::deque<Entry> queue;
  int opened = 0;
};

}  // namespace tez
