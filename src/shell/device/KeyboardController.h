#pragma once

#include <memory>
#include <string_view>

#include "platform/device/Keyboard.h"
#include "platform/scene/Drawable.h"

namespace tez {

// Lets the player type into a label of the world.
class KeyboardController final : public Component {
 public:
  static constexpr std::string_view kStartingText = "<empty>";

  explicit KeyboardController(Weak<Label> textMesh = {}) : textMesh(std::move(textMesh)) {}

  void OpenKeyboard();

 private:
  void Start() override;
  Routine Mirror();

  Weak<Label> textMesh;
  std::shared_ptr<const KeyboardEntry> keyboard;
};

}  // namespace tez
