#pragma once

#include <memory>
#include <string>

#include "platform/scene/Global.h"
#include "platform/scene/Signal.h"

namespace tez {

// One line of plain text being typed outside any input field, without autocorrection.
struct KeyboardEntry {
  enum class Status { Typing, Done, Cancelled };

  std::string text;
  Status status = Status::Typing;
};

// The on-screen keyboard, or the real one where there is none.
class Keyboard {
 public:
  static Keyboard& Instance() { return Global<Keyboard>(); }

  // Typing goes to the entry until it is confirmed, cancelled or dropped.
  [[nodiscard]] std::shared_ptr<const KeyboardEntry> Open(std::string text) const {
    const auto entry = std::make_shared<KeyboardEntry>(KeyboardEntry{.text = std::move(text)});
    opened.Emit(entry);
    return entry;
  }

  Signal<std::weak_ptr<KeyboardEntry>> opened;
};

}  // namespace tez
