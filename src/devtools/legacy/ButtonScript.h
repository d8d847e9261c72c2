#pragma once

#include <string>
#include <string_view>

#include "games/colourword/PreGameData.h"
#include "platform/scene/Drawable.h"

namespace tez {

class GameGenerator;

// A tile of the legacy colour-word scene, in either column.
class ButtonScript final : public Component {
 public:
  enum class Side { Left, Right };

  static constexpr Color nowMatched{0.07f, 0.41f, 0.07f, 1};
  static constexpr Color notYetMatched{0.63f, 0.86f, 0.1f, 0.5f};

  ButtonScript(GameGenerator& gameGenerator, Side side, int row, PreWord word)
      : side(side), positionY(row), word(word), gameGenerator(gameGenerator) {}

  // Null for none. Two tiles always name each other.
  const ButtonScript* MatchedTo() const { return matchedTo; }
  bool IsActive() const { return activeFrame->visible; }
  bool IsMismatched() const { return mismatchFlash->visible; }

  const Side side;
  const int positionY;
  const PreWord word;

 private:
  void Awake() override;
  void CreateTile();
  void ShowLook();

  void OnTouchStart() override;
  void Select();
  void TryMatch(ButtonScript& other);
  Routine MakeAMismatch();

  // What a tapped tile tells the others to do. Each of them also ends the selection of the tile that is told.
  enum class Instruction { Release, Unmatch, Match };
  void Receive(Instruction instruction);
  void Unmatch();
  void Match(ButtonScript& pairWithThis);

  // "L3" for the fourth tile on the left.
  std::string Name() const;
  void Log(std::string_view what, const ButtonScript* other = nullptr) const;

  GameGenerator& gameGenerator;
  ButtonScript* matchedTo = nullptr;

  SceneObject* body = nullptr;
  SceneObject* theTextInside = nullptr;
  Box* buttonColor = nullptr;
  Box* activeFrame = nullptr;
  Box* mismatchFlash = nullptr;
  RoutineHandle mismatch;
};

}  // namespace tez
