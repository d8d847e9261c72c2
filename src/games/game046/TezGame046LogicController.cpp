// Bad UI: remember a number, then type it on a keypad whose keys change places after every digit.

#include "framework/TezMiniGame.h"
#include "framework/pieces/Scenery.h"
#include "framework/rules/NumberTiles.h"
#include "games/game046/Levels.h"

namespace tez::game046 {
namespace {

constexpr SpeedGrade kGrade{.thresholds = kQuarterSeconds, .perLevel = 0.01, .cap = 50};

constexpr std::string_view kKeys = "0123456789#*";

// Like a telephone number, it has no 0 in the first or the fourth place.
std::string DrawNumber(int length) {
  std::string digits;
  for (int i = 0; i < length; ++i) digits += kKeys[Random::Range(i == 0 || i == 3 ? 1 : 0, 10)];
  return digits;
}

class TezGame046LogicController final : public TezMiniGame {
  Routine Init() override {
    keyPlaces = CreateGrid(5, 8).Block({1, 1}, {3, 4});
    constexpr Vec2 kRim{0.85f, 0.8f};
    pad = {keyPlaces.front() - kRim, keyPlaces.back() + kRim};
    Scenery::AddPanel(Object(), pad);
    co_await NextFrame();
  }

  Routine ShowQuestion() override {
    co_await Seconds(QuestionPreWaitTime());
    InitPieces();
    PlacePieces();
    ConfigureUIText(Instruction("text1", {{"NUMBER", theAnswer}}), true);
    SceneObject& shown = ShowNumberOnThePad();
    co_await Seconds(level.memorizeTime);
    Scenery::FadeAway(shown);
    UpdateInstructions();
    co_await StartPieces();
  }

  Routine StepQuestion() override {
    co_await Seconds(level.waitTime);
    PlacePieces();
    co_await StartPieces();
  }

  void InitPieces() override {
    level = BeginQuestion(kLevels);
    theAnswer = DrawNumber(level.numberLength);
    theString.clear();
    TezGamePieceModel look = DrawNumberTileLook();
    look.colorblindEnabled = true;
    for (const char key : kKeys) board.Add(look).SetText({key});
  }

  // Large where the keys will be, as the tutorial shows it, so that the pad is not an empty box meanwhile.
  SceneObject& ShowNumberOnThePad() {
    SceneObject& shown = Object().AddChild("Number");
    Label& number = Scenery::AddCaption(shown, theAnswer, pad.Center(), 1.2f);
    number.maxWidth = pad.Size().x - 0.6f;
    Scenery::FadeIn(number);
    return shown;
  }

  void PlacePieces() override { PlaceAt(board, Shuffled(keyPlaces)); }

  void UpdateInstructions() override { ConfigureUIText(Instruction("text2", {{"NUMBER", theString}}), false); }

  void Process(TezGamePiece& tapped) override {
    const bool isNext = theAnswer.starts_with(theString + tapped.Text());
    if (isNext) {
      theString += tapped.Text();
      UpdateInstructions();
      HideAll(board);
    }
    AnswerStep(isNext, kGrade, level.numberLength);
  }

  DifficultyLevelData level{};
  std::vector<Vec2> keyPlaces;
  Bounds pad;
  std::string theAnswer;
  // The digits typed so far.
  std::string theString;
};

const GameTemplate<TezGame046LogicController> kTemplate(TezGameType::Game046);

}  // namespace
}  // namespace tez::game046
