#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/pieces/TezGamePieceModel.h"
#include "platform/scene/Drawable.h"

namespace tez {

// Something on the screen, as a person would describe it.
struct SeenPiece {
  TezGamePieceModel Look() const { return {shape, color}; }
  // The number in its text. Throws if there is none.
  int Number() const;

  // Stays the same for as long as the piece is visible and the screen is looked at in every frame.
  int id = 0;
  // The name of its picture, and the shape if it is one.
  std::string sprite;
  TezShapeType shape = TezShapeType::None;
  // Told from the letter if it wears one, else from the ink; None for any other ink, such as a bare grey.
  TezColorType color = TezColorType::None;
  Color ink;
  TezFaceType face = TezFaceType::None;
  // 0 without one.
  char letter = 0;
  std::string text;
  Color textInk;
  Vec2 position;
  // 1 for a piece of ordinary size.
  float scale = 1;
  float rotation = 0;
  float opacity = 0;
};

using SeenPieces = std::vector<SeenPiece>;

// The whole numbers in a text, in order.
std::vector<int> NumbersIn(std::string_view text);

// What a person can see of the running game, and do to it. It knows only the draw list and the display's events.
class Screen final : public Component {
 public:
  // The pieces that are at least that opaque, from the top down and from left to right. Tap effects and backdrops are
  // left out.
  SeenPieces Pieces(float minOpacity = 0.5f) const;
  // Backdrops included.
  DrawList Everything() const { return CollectDrawList(); }

  void Tap(Vec2 position) const;
  void Tap(const SeenPiece& piece) const { Tap(piece.position); }
  // From 0. A button that is not shown cannot be pressed: that throws.
  void Press(int button) const;
  void Press(std::string_view caption) const;
  int ButtonCount() const;

  // How taps and presses reach the game. They start out as the calls that the window makes, for playing without one.
  std::function<void(Vec2 worldPoint)> tapAt;
  std::function<void(int button)> pressButton;

  std::string instruction;
  // Drawn in the colour of something to read rather than to answer.
  bool isInstruction = false;
  std::optional<SeenPiece> questionPiece;
  std::vector<std::string> buttonTexts;
  SeenPieces buttonPieces;
  bool isInputOpen = false;
  // The row of dots: whether each question so far was right.
  std::vector<bool> marks;
  int score = 0;

 private:
  struct Glance {
    double time = -1;
    std::map<const void*, int> ids;
    SeenPieces pieces;
  };

  void Awake() override;
  const SeenPieces& Look() const;

  mutable Glance last;
  mutable int lastId = 0;
};

}  // namespace tez
