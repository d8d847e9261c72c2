#pragma once

#include "catalogue/TezGameType.h"
#include "devtools/testing/ToolScene.h"
#include "platform/ui/Widgets.h"
#include "shell/panels/LazyPanel.h"

namespace tez {

class GameDisplay;
class GameManager;

// The in-game display of the app without the app around it: no start panel, tutorial, countdown or results. The loaded
// game goes when the display does.
class TestDisplay final : public ToolScene {
 public:
  TestDisplay() : ToolScene("TestDisplay") {}

  // Clears the last game away and frames this one's play area.
  void Prepare(TezGameType gameType) const;

 private:
  void Awake() override;
  void OnDestroy() override;

  void Pause();
  void Resume();
  void Callback_Game_End();

  TextWidget gameName{view, "gameName"};
  LazyPanel<TezPanel> pausePanel{*this, {view, "pauseSlot"}, "PausePanel"};
  LazyPanel<TezPanel> gameOverPanel{*this, {view, "gameOverSlot"}, "TestGameOver"};
  GameDisplay* display = nullptr;
  Weak<GameManager> manager;
};

}  // namespace tez
