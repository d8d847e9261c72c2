// Shapes show for a moment and vanish. One comes back at the top: tap the place where it stood.

#include "devtools/prototypes/TezPrototypeLogicController.h"

namespace tez::prototypes {
namespace {

struct Shape {
  TezShapeType type;
  TezColorType color;
};

// Blue is used twice, for the square and the moon, but each type occurs once, so no two entries
// look the same.
constexpr auto kShapes = std::to_array<Shape>({
    {TezShapeType::Triangle, TezColorType::Green},
    {TezShapeType::Square, TezColorType::Blue},
    {TezShapeType::Circle, TezColorType::Orange},
    {TezShapeType::Cross, TezColorType::Aqua},
    {TezShapeType::Diamond, TezColorType::Purple},
    {TezShapeType::Star, TezColorType::Yellow},
    {TezShapeType::Heart, TezColorType::Red},
    {TezShapeType::Hourglass, TezColorType::Pink},
    {TezShapeType::Moon, TezColorType::Blue},
});

constexpr Vec2 kPositionForQuestion{0, 3.25f};
constexpr Vec2 kTileSize{1.85f, 1.4f};
constexpr double kMemorizeWaitTime = 2;
constexpr double kBlankTime = 2;

class TezPrototype001LogicController final : public TezPrototypeLogicController {
 public:
  TezPrototype001LogicController() : TezPrototypeLogicController({.topLevel = 8}) {}

 private:
  void SetStage() override {
    // The grid has 12 tiles, more than the 9 shapes, so each shape finds a piece at its own index.
    // The tiles belong to fixtures and stay when props is cleared.
    for (const Vec2 place : Places({{-3, -3.9f}, {3, 2.3f}}, 3, 4)) {
      pieces.push_back(&fixtures->AddTile(Bounds::Around(place, kTileSize)));
    }
  }

  Routine PresentQuestion() override {
    Generate();
    co_await Seconds(kMemorizeWaitTime);
    // Takes away the shapes but not the tiles, so that the place has to be remembered during the
    // blank time.
    props->Clear();
    co_await Seconds(kBlankTime);
    Show(shapes.front(), kPositionForQuestion);
  }

  void PuzzleGeneration() override {
    // Two separate shuffles paired by index give random shapes on random tiles, and never two on
    // one tile.
    ShuffleCyclic(pieces);
    ShuffleCyclic(shapes);
    // A difficulty of 3 shows 4 shapes. The limit keeps the index within the 9 that exist.
    const int numberOfObjects = std::min<int>(Difficulty() + 1, shapes.size());
    for (int i = 0; i < numberOfObjects; ++i) Show(shapes[i], pieces[i]->Position());
  }

  void Show(Shape shape, Vec2 position) {
    props->AddPicture(TezShapeDataConst::ShapeForType(shape.type).ShapeName(), position, {1, 1},
                      TezColorDataConst::Color(shape.color));
  }

  // The front shape stood on the front piece, so the order of the pieces must not change between
  // the question and the tap.
  void Process(TezGamePiece& tapped) override { Answer(&tapped == pieces.front()); }

  // Each shape stands on the piece of the same index, and the first is asked for.
  Pieces pieces;
  std::array<Shape, kShapes.size()> shapes = kShapes;
};

const GameTemplate<TezPrototype001LogicController> kTemplate(TezGameType::Prototype001);

}  // namespace
}  // namespace tez::prototypes
