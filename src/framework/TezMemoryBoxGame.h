#pragma once

#include "framework/TezMiniGame.h"
#include "framework/pieces/Scenery.h"
#include "platform/scene/Tween.h"

namespace tez {

// A mini-game whose question opens with a box of pieces to memorise ("text1"), and then asks about them ("text2").
class TezMemoryBoxGame : public TezMiniGame {
 protected:
  // Once, in Init: frames a block of cells. The box is not seen until it is first shown.
  void AddBox(std::vector<Vec2> cells) {
    boxPoints = std::move(cells);
    const Vec2 margin{0.8f, 0.58f};
    bgBox = &Scenery::AddPanel(Object(), {boxPoints.front() - margin, boxPoints.back() + margin});
    bgBox->color.a = 0;
  }

  Routine ShowQuestion() override {
    InitPieces();
    PlacePieces();
    ConfigureUIText(Instruction("text1"), true);
    co_await Seconds(1);
    co_await StartPieces();
  }

  void PlacePieces() override { PlaceAt(boxPieces, Shuffled(boxPoints)); }

  void UpdateInstructions() override { ConfigureUIText(Instruction("text2"), false); }

  // Shows the box, hides its pieces when the time is up, and puts the question.
  Routine LetMemorize(float seconds) {
    FadeBoxTo(1);
    ShowAll(boxPieces);
    co_await Seconds(seconds);
    HideAll(boxPieces);
    UpdateInstructions();
  }

  void FadeBoxTo(float alpha) const { Play(FadeTo(*bgBox, alpha, gamePieceFadeTime)); }

  // For InitPieces to fill.
  Pieces boxPieces;

 private:
  std::vector<Vec2> boxPoints;
  Box* bgBox = nullptr;
};

}  // namespace tez
