// Pay My Bill: a receipt shows what the others owe and the total. Work out your own share.

#include "framework/TezMiniGame.h"
#include "framework/pieces/Scenery.h"
#include "games/game001/Levels.h"

namespace tez::game001 {
namespace {

constexpr SpeedGrade kGrade{.thresholds = {1.0, 1.25, 1.6, 2.0, 2.25, 2.5, 2.75, 3.0, 3.5}, .perLevel = 0.1, .cap = 25};

constexpr const char* kNames[] = {"Ada",  "Ben", "Cleo", "Dario", "Eva",  "Finn", "Gia", "Hugo",
                                  "Ines", "Jon", "Kim",  "Leo",   "Maya", "Nico", "Omar"};

std::string Amount(float value) { return fmt::format("{:.2f}", value); }

class TezGame001LogicController final : public TezMiniGame {
  Routine Init() override {
    Scenery::AddPanel(Object(), GameBounds());
    // The highlight and the rule are made once and stay hidden until PlacePieces knows the height
    // of the rows.
    ownRow = &Scenery::AddPanel(Object(), Bounds::Around({}, {6.1f, 0.9f}), kWhite);
    totalRule = &Scenery::AddRule(Object(), {-3, 0}, {3, 0});
    ownRow->visible = totalRule->visible = false;
    co_await NextFrame();
  }

  void InitPieces() override {
    level = BeginQuestion(kLevels);
    const auto names = Shuffled(kNames);
    float total = 0;
    for (int i = 0; i < level.numOfCustomers; ++i) {
      const float price = DrawPrice();
      total += price;
      // Names are taken from a shuffled list, so none repeats; a level can have at most as many
      // customers as there are names.
      AddRow(names[i], Amount(price));
    }
    theAnswer = DrawPrice();
    AddRow(Instruction("you"), "??.??");
    // The total includes the hidden share, so the player finds it by subtracting the listed
    // prices.
    AddRow(Instruction("total"), Amount(total + theAnswer));
  }

  void PlacePieces() override {
    const int rows = board.size() / 2;
    const TezGrid grid = CreateGrid(2, rows);
    // Cells come in pairs, name then amount, and fill the grid from the top. With three customers
    // there are ten cells in five rows: cells 0 and 1 go to row 4, the player's to row 1 and the
    // total to row 0.
    for (int i = 0; i < board.size(); ++i) board[i].SetPosition(grid.PositionOf(i % 2, rows - 1 - i / 2));

    ownRow->Object().position.y = grid.PositionOf(0, 1).y;
    // Halfway between the total and the player's own row, like the line above a sum.
    totalRule->Object().position.y = (grid.PositionOf(0, 0).y + grid.PositionOf(0, 1).y) / 2;
    ownRow->visible = totalRule->visible = true;
  }

  void UpdateInstructions() override {
    std::vector<std::string> captions = {Amount(theAnswer)};
    const std::vector<float> wrong = Shuffled(WrongAmounts());
    // WrongAmounts yields 2 * answerRange values, so the level must not ask for more wrong buttons
    // than that.
    for (int i = 0; i < level.numOfButtons - 1; ++i) captions.push_back(Amount(wrong[i]));
    Shuffle(captions);
    // The shuffle moves the right caption, so it is found again by its text. Its index is what
    // Process compares with the pressed button.
    buttonAnswer = static_cast<int>(std::ranges::find(captions, Amount(theAnswer)) - captions.begin());
    ConfigureUIText(Instruction("text1"), false, captions);
  }

  void Process(TezGameUIButtonPressedType button) override { Answer(static_cast<int>(button) == buttonAnswer, kGrade); }

  // A start of 5, an increment of 0.5 and a draw of 3 give a price of 6.5.
  float DrawPrice() const { return level.priceStart + level.priceIncrements * Random::Range(1, level.priceRange); }

  // Spreads outwards from the answer, up or down at random, and stays above zero.
  std::vector<float> WrongAmounts() const {
    std::vector<float> amounts;
    int up = 0;
    int down = 0;
    // A downward draw that would reach zero or less adds nothing and the loop draws again; upward
    // steps are always possible, so the list still fills. For an answer of 1, increments of 0.5
    // and a range of 2, only 0.5 fits below, and the other values come from 1.5, 2, 2.5 and 3.
    while (up + down < 2 * level.answerRange) {
      if (Random::Range(0, 2) == 1) {
        amounts.push_back(theAnswer + level.answerIncrements * ++up);
      } else if (const float lower = theAnswer - level.answerIncrements * (down + 1); lower > 0) {
        amounts.push_back(lower);
        ++down;
      }
    }
    return amounts;
  }

  // Adds the name first and the amount second, the order on which PlacePieces bases its columns.
  void AddRow(const std::string& name, const std::string& amount) {
    for (const std::string& text : {name, "$" + amount}) {
      TezGamePiece& cell = board.AddUntappable({TezShapeType::Square, TezColorType::White});
      cell.spriteRenderer->tint.a = 0;
      cell.SetText(text);
      cell.textMesh->color = kSlate.WithAlpha(0);
      cell.textMesh->fontSize = 0.58f;
      cell.textMesh->maxWidth = 2.6f;
    }
  }

  DifficultyLevelData level{};
  float theAnswer = 0;
  int buttonAnswer = 0;
  Box* ownRow = nullptr;
  Line* totalRule = nullptr;
};

const GameTemplate<TezGame001LogicController> kTemplate(TezGameType::Game001);

}  // namespace
}  // namespace tez::game001
