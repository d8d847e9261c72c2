#include "devtools/testing/TestComponents.h"

#include <algorithm>

#include "catalogue/TezEvent.h"
#include "devtools/testing/TestDisplay.h"
#include "framework/GameManager.h"
#include "framework/TezLogicController.h"
#include "framework/pieces/LookNames.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Templates.h"

namespace tez {
namespace {

using namespace looks;

constexpr TezGamePieceModel kGameModels[] = {{Square, Red, true},   {Square, Green, true},   {Square, Blue, true},
                                             {Circle, Red, true},   {Circle, Green, true},   {Circle, Blue, true},
                                             {Triangle, Red, true}, {Triangle, Green, true}, {Triangle, Blue, true}};

// The loaded game's play area, or else the template game's.
Bounds GameBounds() {
  const TezGameSMController* game = GameManager::Instance()->GameSM();
  return TezGameDataConst::Get(game ? game->GameType() : TezGameType::Template).gridSystem.gameBounds;
}

void BuildScene(SceneObject& scene) {
  scene.Add<TestDisplay>().Prepare(TezGameType::Template);
  SendEvent(TezEvent::GAME_UPDATE_INSTRUCTIONS, TezQuestionData{"Tap the star to end the game"});

  const Bounds area = GameBounds();
  scene.AddChild("PhysicsBox").Add<Walls>(area);
  Pool& pool = scene.AddChild("GamePiecePool").Add<Pool>();

  Pieces thrown;
  for (const Vec2 place : {Vec2{-2, 2.5f}, {0, 2.5f}, {2, 2.5f}, {-2, -0.5f}, {0, -0.5f}, {2, -0.5f}}) {
    thrown.push_back(&pool.Spawn<TezGamePiece>("GamePiece", place));
    thrown.back()->SetTappable(false);
  }
  scene.Add<BoundingBoxScript>(thrown);

  auto& star = pool.Spawn<TezGamePiece>("GamePiece", {0, 1});
  star.SetModel({Star, Yellow, true});
  star.Show(0.3f);
  star.Object().Add<TezTempGameController>();

  auto& runner = pool.Spawn<TezGameRunner>("GameRunner", {0, area.min.y + 0.6f});
  runner.SetModel({Heart, Purple});
  runner.Show(0.3f);
  runner.speed = {3, 0};
  runner.delay = 1;
  runner.StartRunning();
}

const Template kRunner("GameRunner", [](SceneObject& object) { object.Add<TezGameRunner>(); });
const Template kScene("TestComponents", BuildScene, Template::Kind::Scene);

}  // namespace

void TezTempGameController::OnTouchStart() {
  CustomDebug::Log("Template Game Object Touch");
  SendEvent(TezEvent::GAME_END);
}

void TezGameRunner::Awake() {
  TezGamePiece::Awake();
  WantUpdates();
}

void TezGameRunner::Update() {
  TezGamePiece::Update();
  if (!isRunning) return;
  const float frameTime = Engine::Current().clock.DeltaTime();
  time += frameTime;
  if (delay <= 0 || time <= delay) return;

  const Bounds area = GameBounds();
  const Vec2 reached = Position() + speed * frameTime;
  const float x = std::clamp(reached.x, area.min.x, area.max.x);
  if (x != reached.x) speed = speed * -1;
  SetPosition({x, reached.y});
}

void BoundingBoxScript::Start() {
  for (TezGamePiece* piece : gamePieces) {
    piece->SetModel(RandomOne(kGameModels));
    piece->Show(0.3f);
    piece->StartMovement(2.2f, 5, Random::InsideUnitCircle());
  }
}

}  // namespace tez
