// The Lineup: remember a set of objects, then choose the line that holds them all.

#include "framework/TezMiniGame.h"
#include "framework/pieces/Scenery.h"
#include "framework/rules/Variety.h"
#include "games/game034/Levels.h"

namespace tez::game034 {
namespace {

constexpr SpeedGrade kGrade{.thresholds = {0.5, 0.75, 1, 1.25, 1.5, 1.75, 2, 2.5, 3}, .perLevel = 0.2, .cap = 50};
// One name for each button, so a level can have at most four lines.
constexpr std::array kLineNames = {"A", "B", "C", "D"};
// The strip below the lines that holds their names.
constexpr float kNameHeight = 0.5f;

class TezGame034LogicController final : public TezMiniGame {
  // Runs the steps itself because the text changes midway: the first one goes with the set to
  // remember, and StartPieces calls UpdateInstructions for the line names only after the set is
  // hidden.
  Routine ShowQuestion() override {
    InitPieces();
    PlacePieces();
    ConfigureUIText(Instruction("text1"), true);
    co_await StartPieces();
  }

  void InitPieces() override {
    level = BeginQuestion(kLevels);
    const Looks looks =
        LooselyVariedLooks(FullPalette(), {level.varietyInColor, level.varietyInShape}, level.modelList);
    const Looks memorable(looks.begin(), looks.begin() + level.memorableObjects);
    const Looks strangers(looks.begin() + level.memorableObjects, looks.end());

    cluePieces = board.Add(memorable);
    // Lines are found by index, so those of the last question must go before new ones are added.
    lines.clear();
    for (int i = 0; i < level.totalButtons - 1; ++i) lines.push_back(board.Add(WrongLine(i, memorable, strangers)));
    // With the wrong lines in place, the right one may go before any of them or at the end. From
    // here on an index in lines is also the number of its button and of its name.
    answerButton = Random::Range(0, level.totalButtons);
    lines.insert(lines.begin() + answerButton, board.Add(memorable));
    SetTappable(board, false);
  }

  // Each wrong line keeps another run of the set and takes the strangers from one further on, as far as they go.
  Looks WrongLine(int index, const Looks& memorable, const Looks& strangers) const {
    // With looks 1 to 4 to remember, 5 to 8 as strangers and two strangers per line, index 0 gives
    // 1 2 5 6, index 1 gives 2 3 6 7 and index 2 gives 3 4 7 8. The run may start no later than
    // misleadPerColumn or it would pass the end of the set, so index 2 starts there: with one
    // stranger per line, a start at 2 would need a fifth look.
    const auto firstKept = memorable.begin() + (index == 2 ? level.misleadPerColumn : index);
    Looks line(firstKept, firstKept + (level.memorableObjects - level.misleadPerColumn));
    for (int i = 0; i < level.misleadPerColumn; ++i) {
      // The cap keeps the index inside the list when few strangers are left.
      line.push_back(strangers[std::min<std::size_t>(index + i, strangers.size() - 1)]);
    }
    return line;
  }

  void PlacePieces() override {
    PlaceAt(cluePieces, Shuffled(CreateGrid(6, 6).Positions()));
    const Bounds area{GameBounds().min + Vec2{0, kNameHeight}, GameBounds().max};
    // One column per line and one row per object, above the strip for the names. Each column is
    // shuffled below, so the order within a line tells nothing.
    const TezGrid grid(level.totalButtons, level.memorableObjects, area);
    for (int col = 0; col < level.totalButtons; ++col) {
      PlaceAt(lines[col], Shuffled(grid.Block({col, 0}, {col, level.memorableObjects - 1})));
    }
  }

  Routine StartPieces() override {
    ShowAll(cluePieces);
    co_await Seconds(level.memorizeTime);
    HideAll(cluePieces);
    UpdateInstructions();
    co_await Seconds(level.memorizeTime / 8);
    ShowLines();
    co_await NextFrame();
  }

  void ShowLines() {
    lanes = &Object().AddChild("Lanes");
    const Bounds area = GameBounds();
    for (int i = 0; i < level.totalButtons; ++i) {
      // All pieces of a line share one column, so the first gives the centre for the panel and the
      // name. PlacePieces must have run.
      const float x = lines[i].front()->Position().x;
      Scenery::FadeIn(Scenery::AddPanel(*lanes, {{x - 0.72f, area.min.y}, {x + 0.72f, area.max.y}}));
      Scenery::FadeIn(Scenery::AddCaption(*lanes, kLineNames[i], {x, area.min.y + 0.3f}));
      ShowAll(lines[i]);
    }
  }

  void UpdateInstructions() override {
    ConfigureUIText(Instruction("text2"), false,
                    std::vector<std::string>(kLineNames.begin(), kLineNames.begin() + level.totalButtons));
  }

  void Process(TezGameUIButtonPressedType button) override { Answer(static_cast<int>(button) == answerButton, kGrade); }

  void ResetPieces() override {
    board.Clear();
    // Panels and names hang under one object and leave together. Clearing the pointer keeps a
    // later reset from fading them again.
    if (lanes) Scenery::FadeAway(*std::exchange(lanes, nullptr));
  }

  DifficultyLevelData level{};
  Pieces cluePieces;
  // From left to right.
  std::vector<Pieces> lines;
  int answerButton = 0;
  // The panels and letters of the lines, while they show.
  SceneObject* lanes = nullptr;
};

const GameTemplate<TezGame034LogicController> kTemplate(TezGameType::Game034);

}  // namespace
}  // namespace tez::game034
