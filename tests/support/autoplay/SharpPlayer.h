#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <stdexcept>

#include "catalogue/TezGameType.h"
#include "framework/rules/Target.h"
#include "platform/scene/SceneObject.h"
#include "support/autoplay/Screen.h"

namespace tez {

// Plays one game by its rule, from the screen alone. If it cannot win, neither can a person.
class SharpPlayer : public Component {
 public:
  // Sits the game's player down at the screen. Throws std::out_of_range for a game that has none.
  static void Seat(TezGameType gameType, Screen& screen);

 protected:
  // Started once the previous question's pieces have faded, and stopped when this question gets its mark.
  virtual Routine PlayQuestion() = 0;

  // Ends when input is open and new pieces have had time to fade in.
  Routine Ready();
  // Ready, then the tap.
  Routine TapWhenReady(Vec2 position);
  // Ends when the current step does: for letting something pass.
  Routine StepEnds();

  // One of the game's own texts, as "text1", to compare with what the screen says.
  std::string Text(std::string_view key) const;
  // The target that the instruction names. Throws if it names none.
  Target ReadTarget() const;

  Screen* screen = nullptr;

 private:
  template <std::derived_from<SharpPlayer>>
  friend struct PlayerOf;

  static void Register(TezGameType gameType, std::function<SharpPlayer&(SceneObject&)> add);
  Routine PlayGame();

  TezGameType gameType{};
};

// Defining one at namespace scope makes P the game's sharp player.
template <std::derived_from<SharpPlayer> P>
struct PlayerOf {
  explicit PlayerOf(TezGameType gameType) {
    SharpPlayer::Register(gameType, [](SceneObject& object) -> SharpPlayer& { return object.Add<P>(); });
  }
};

template <class Predicate>
SeenPieces Where(SeenPieces pieces, Predicate keep) {
  std::erase_if(pieces, [&](const SeenPiece& piece) { return !keep(piece); });
  return pieces;
}

// The one piece that fits. Throws if none or several do, for then the screen does not settle the question.
template <class Predicate>
SeenPiece TheOne(const SeenPieces& pieces, Predicate fits) {
  const SeenPieces fitting = Where(pieces, fits);
  if (fitting.size() != 1) throw std::runtime_error(std::to_string(fitting.size()) + " pieces fit where one should");
  return fitting.front();
}

inline SeenPiece TheOnly(const SeenPieces& pieces) {
  return TheOne(pieces, [](const SeenPiece&) { return true; });
}

// Where a triangle points.
inline Vec2 Heading(const SeenPiece& piece) { return Vec2{0, 1}.Rotated(piece.rotation); }
inline bool HasFace(const SeenPiece& piece) { return piece.face != TezFaceType::None; }
inline bool IsAt(const SeenPiece& piece, Vec2 position) { return Distance(piece.position, position) < 0.02f; }
inline bool IsAnyAt(const SeenPieces& pieces, Vec2 position) {
  return std::ranges::any_of(pieces, [&](const SeenPiece& piece) { return IsAt(piece, position); });
}

}  // namespace tez
