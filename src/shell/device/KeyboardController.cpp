/*
 * Opens the keyboard with a label's text, leaving out the placeholder, and copies the typing back
 * frame by frame.
 */
#include "shell/device/KeyboardController.h"

namespace tez {

void KeyboardController::Start() {
  if (textMesh) textMesh->text = kStartingText;
}

void KeyboardController::OpenKeyboard() {
  keyboard = Keyboard::Instance().Open(textMesh && textMesh->text != kStartingText ? textMesh->text : "");
  StopAllRoutines();
  StartRoutine(Mirror());
}

Routine KeyboardController::Mirror() {
  // The status is checked after the copy, so the final text still reaches the label when typing
  // has ended.
  do {
    co_await NextFrame();
    if (textMesh) textMesh->text = keyboard->text;
  } while (keyboard->status == KeyboardEntry::Status::Typing);
}

}  // namespace tez
