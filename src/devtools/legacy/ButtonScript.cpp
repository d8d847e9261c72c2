/*
 * Draws one word tile and handles the taps that pair it with a tile of the other column. The tiles
 * share one selection, held by the generator: a first tap sets it, and a second takes it out and
 * then deselects, moves the selection or tries a match. The tapped tile leads and changes the
 * others through Receive, Unmatch and Match, which keeps both ends of a pair in step.
 */
#include "devtools/legacy/ButtonScript.h"

#include "core/CustomDebug.h"
#include "devtools/legacy/GameGenerator.h"
#include "framework/pieces/PieceStyle.h"
#include "platform/scene/Touch.h"

namespace tez {
namespace {

// By PreTileColor.
constexpr Color puzzleInColorsTez[] = {
    {0, 0, 0},                 // BLACK
    {0, 0, 1},                 // BLUE
    {0.396f, 0.275f, 0.137f},  // BROWN
    {0, 1, 0},                 // GREEN
    {0.5f, 0.5f, 0.5f},        // GREY
    {1, 0.647f, 0},            // ORANGE
    {1, 0.7f, 0.7f},           // PINK
    {1, 0, 0},                 // RED
    {0.65f, 0, 0.55f},         // VIOLET
    {1, 1, 1},                 // WHITE
    {1, 0.92f, 0.016f},        // YELLOW
};

constexpr Vec2 kFullSize{3.2f, 1.5f};
constexpr float kCornerRadius = 0.3f;
// World units for each point of font size.
constexpr float kPoint = 0.026f;

}  // namespace

void ButtonScript::Awake() {
  body = &Object().AddChild("Body");
  buttonColor = &body->Add<Box>(kFullSize, kCornerRadius);
  mismatchFlash = &body->Add<Box>(kFullSize, kCornerRadius);
  mismatchFlash->color = Color::Rgb(255, 75, 103);
  activeFrame = &body->Add<Box>(kFullSize, kCornerRadius, 0.1f);
  mismatchFlash->visible = activeFrame->visible = false;
  // That is 2.56 by 1.2, the size of an unmatched body at scale 0.8. It stays so when a match
  // shrinks the body to 0.7.
  Object().Add<Collider>().boxSize = kFullSize * 0.8f;
  CreateTile();
  ShowLook();
}

void ButtonScript::CreateTile() {
  const std::string text(EnumName(word.spellingColor));
  const Color ink = puzzleInColorsTez[static_cast<int>(word.shadingColor)];
  theTextInside = &Object().AddChild("Text");
  // No one ground sets off all the inks, so the word has an outline.
  for (int degrees = 0; degrees < 360; degrees += 45) {
    // Eight shifted copies make the outline. Their offset grows with the text's scale: at 20 it is
    // 20 * 0.026 * 0.04 = 0.0208 units.
    auto& copy = theTextInside->Add<Label>(text, kPoint);
    copy.color = PieceStyle::LabelColorOn(ink);
    copy.offset = Vec2{kPoint * 0.04f, 0}.Rotated(degrees);
  }
  theTextInside->Add<Label>(text, kPoint).color = ink;
}

void ButtonScript::ShowLook() {
  buttonColor->color = matchedTo ? nowMatched : notYetMatched;
  body->scale = Vec2{1, 1} * (matchedTo ? 0.7f : 0.8f);
  // The labels are made at one point, so this scale is the font size in points.
  theTextInside->scale = Vec2{1, 1} * (matchedTo ? 18 : 20);
}

void ButtonScript::OnTouchStart() {
  // The selection is emptied first, so it stays empty unless a branch calls Select.
  ButtonScript* previous = std::exchange(gameGenerator.selected, nullptr);
  if (!previous) {
    Select();
    Log("first button selected.");
  } else if (previous == this) {
    activeFrame->visible = false;
    Log("deselect.");
  } else if (previous->side == side) {
    Select();
    Log("forced deselect.");
    previous->Receive(Instruction::Release);
  } else {
    TryMatch(*previous);
  }
}

void ButtonScript::Select() {
  gameGenerator.selected = this;
  activeFrame->visible = true;
}

void ButtonScript::TryMatch(ButtonScript& other) {
  // Tapping an existing pair again leaves it matched and only ends the selection.
  if (matchedTo == &other) {
    Log("already matched to", &other);
    other.Receive(Instruction::Release);
  } else if (!word.CanMatch(other.word)) {
    // An earlier flash must be stopped, or its end would cut the new one short.
    mismatch.Stop();
    mismatch = StartRoutine(MakeAMismatch());
    Log("resetting, cannot match", &other);
    other.Receive(Instruction::Release);
  } else {
    // Former partners are freed on both sides, here and in Match. With L0-R0 and L1-R1 paired,
    // selecting L0 and tapping R1 frees L1 here, then R0 in Match.
    if (matchedTo) {
      Log("clearing prev match", matchedTo);
      matchedTo->Unmatch();
    }
    matchedTo = &other;
    ShowLook();
    Log("now matched to", &other);
    other.Match(*this);
  }
}

Routine ButtonScript::MakeAMismatch() {
  mismatchFlash->visible = true;
  co_await Seconds(0.18);
  mismatchFlash->visible = false;
}

// The instruction is only logged; whichever it is, the frame goes out.
void ButtonScript::Receive(Instruction instruction) {
  CustomDebug::Log("Instruction sent.{}", static_cast<int>(instruction));
  if (std::exchange(activeFrame->visible, false)) Log("resetting");
}

// Clears this end only; the caller must then overwrite its own matchedTo, as TryMatch and Match
// do.
void ButtonScript::Unmatch() {
  Receive(Instruction::Unmatch);
  if (side == Side::Right) CustomDebug::Log("Option 2.");
  matchedTo = nullptr;
  ShowLook();
  Log(side == Side::Left ? "resetting and matching to R-1" : "resetting and matching to L-1");
}

void ButtonScript::Match(ButtonScript& pairWithThis) {
  Receive(Instruction::Match);
  if (matchedTo) {
    Log("re-matching and clearing", matchedTo);
    matchedTo->Unmatch();
  }
  matchedTo = &pairWithThis;
  ShowLook();
  Log("re-matched with", matchedTo);
}

std::string ButtonScript::Name() const { return (side == Side::Left ? "L" : "R") + std::to_string(positionY); }

void ButtonScript::Log(std::string_view what, const ButtonScript* other) const {
  CustomDebug::Log("------------------------------ {} {}{}", Name(), what, other ? " " + other->Name() : "");
}

}  // namespace tez
