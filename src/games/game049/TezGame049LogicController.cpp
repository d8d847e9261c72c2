// Missing Links: every other link of a chain is missing. Gap by gap, tap the piece in the box that shares a trait with
// both neighbours.

#include "framework/TezChainGame.h"
#include "framework/pieces/Tray.h"
#include "framework/rules/Kinship.h"
#include "games/game049/Levels.h"

namespace tez::game049 {
namespace {

constexpr SpeedGrade kGrade{.thresholds = {1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 2.75, 3.0}};

struct Puzzle {
  Looks visible;
  Looks links;
  Looks misleads;
};

// The looks that fit between the two, each once for every way in which it does.
Looks Candidates(const Looks& pool, const TezGamePieceModel& before, const TezGamePieceModel& after) {
  Looks candidates;
  for (const TezGamePieceModel& look : pool) {
    const int ways = IsChildOf(look, before, after) +
                     (look.shapeType == before.shapeType && look.shapeType == after.shapeType) +
                     (look.colorType == before.colorType && look.colorType == after.colorType);
    candidates.insert(candidates.end(), ways, look);
  }
  return candidates;
}

// Whatever fits one gap is withheld from the later gaps and from the misleads, so that only one piece ever fits the
// next gap. That can use the looks up, though most attempts succeed.
std::optional<Puzzle> AttemptPuzzle(const DifficultyLevelData& level) {
  Looks pool = kKinshipLadder.At(level.modelList).AllLooks();
  Puzzle puzzle{.visible = DrawLooks(pool, level.numOfVisibleObjects)};
  for (int gap = 0; gap < level.numOfLinks; ++gap) {
    const Looks candidates = Candidates(pool, puzzle.visible[gap], puzzle.visible[gap + 1]);
    if (candidates.empty()) return std::nullopt;
    puzzle.links.push_back(RandomOne(candidates));
    for (const TezGamePieceModel& candidate : candidates) std::erase(pool, candidate);
  }
  if (std::ssize(pool) < level.numOfMisleads) return std::nullopt;
  puzzle.misleads = DrawDistinct(pool, level.numOfMisleads);
  return puzzle;
}

class TezGame049LogicController final : public TezChainGame {
  Routine Init() override {
    tray = Tray(Object(), CreateGrid(kCols, kRows), 5);
    return TezChainGame::Init();
  }

  void InitPieces() override {
    const auto& level = BeginQuestion(kLevels);
    std::optional<Puzzle> puzzle;
    while (!puzzle) puzzle = AttemptPuzzle(level);
    goodPieces = board.Add(puzzle->links);
    board.Add(puzzle->misleads);
    tray.Scatter(board);

    places = LayChain(level.numOfVisibleObjects + level.numOfLinks, kRows - 1);
    sockets.clear();
    for (int i = 0; i < std::ssize(places); ++i) {
      if (i % 2 == 0) {
        AddToChain(puzzle->visible[i / 2], i);
      } else {
        sockets.push_back(&AddSocket(places[i], std::to_string(i + 1)));
      }
    }
  }

  void UpdateInstructions() override { ConfigureUIText(Instruction("text1"), false); }

  void Process(TezGamePiece& tapped) override {
    const int gap = StepsTaken();
    const bool fits = &tapped == goodPieces[gap];
    if (fits) {
      AddToChain(tapped.Model(), 2 * gap + 1).Show(gamePieceFadeTime);
      sockets[gap]->Destroy();
      Vanish(tapped);
    }
    AnswerStep(fits, kGrade, static_cast<int>(goodPieces.size()));
  }

  TezGamePiece& AddToChain(const TezGamePieceModel& look, int index) {
    TezGamePiece& link = board.AddUntappable(look);
    link.SetPosition(places[index]);
    link.SetText(std::to_string(index + 1));
    // Small enough to leave a star its outline.
    link.textMesh->fontSize = 0.38f;
    return link;
  }

  Tray tray;
  std::vector<Vec2> places;
  // For each gap in the chain's order: its mark, and the piece of the box that fills it.
  std::vector<SceneObject*> sockets;
  Pieces goodPieces;
};

const GameTemplate<TezGame049LogicController> kTemplate(TezGameType::Game049);

}  // namespace
}  // namespace tez::game049
