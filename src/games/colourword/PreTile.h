#pragma once

#include <array>
#include <functional>

#include "games/colourword/PreGameData.h"
#include "platform/scene/Drawable.h"

namespace tez {

enum class PreTileState { NORMAL, MATCHED, SELECTED, SELECTED_MATCHED_HIGHLIGHTED, MATCHED_HIGHLIGHTED };

// One word of the colour-word game.
class PreTile final : public Component {
 public:
  static constexpr int kEdgeCopies = 8;

  PreTile(bool isLeft, std::function<void(PreTile&)> tapped) : isLeft(isLeft), tapped(std::move(tapped)) {}

  // Shows the word, neither picked nor paired.
  void Init(PreWord newWord);
  PreWord Word() const { return word; }

  void SetSelected(bool selected);
  bool IsMatched() const { return sibling != nullptr; }
  // Breaks any pair that either tile was in.
  void Match(PreTile& other);
  void Unmatch();
  void Shake();

  PreTileState DisplayState() const;

  const bool isLeft;

  // The word as a tile shows it, at the origin.
  static DrawList PictureOf(PreWord word, PreTileState state = PreTileState::NORMAL);

 private:
  void Awake() override;
  void OnTouchStart() override { tapped(*this); }
  void Refresh();
  void ShowHalo();
  Routine Wiggle();

  std::function<void(PreTile&)> tapped;
  PreWord word{};
  bool isSelected = false;
  PreTile* sibling = nullptr;

  // What shrinks and wiggles; the place to tap stays as it is.
  SceneObject* body = nullptr;
  SceneObject* lettering = nullptr;
  Box* halo = nullptr;
  Box* background = nullptr;
  Box* stroke = nullptr;
  std::array<Label*, kEdgeCopies> edge{};
  Label* text = nullptr;
  RoutineHandle wiggle;
};

}  // namespace tez
