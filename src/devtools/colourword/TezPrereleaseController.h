#pragma once

#include "devtools/colourword/PreGameManager.h"
#include "devtools/colourword/TezPrerelease.h"
#include "platform/ui/SceneView.h"
#include "platform/ui/Widgets.h"

namespace tez {

// The scene "TezPrerelease": the colour-word game as an app of its own, with statistics, settings and help.
class TezPrereleaseController final : public Component {
 public:
  const PreGameManager& Game() const { return *game; }

 private:
  void Awake() override;
  void Start() override;
  void BindActions();
  // Binds an action that plays the click first.
  void OnClick(std::string action, std::function<void()> handler);
  void BindLink(const char* name, const std::string& url);
  void OnBackPressed();

  void OfferFirstHelp();
  void LoadHelpPages();
  void NextHelp();
  void CloseHelp();

  void PlayGame();
  void QuitGame();
  void CloseGame();
  void CloseFinishedGame();
  void CheckForReview();

  void RefreshStatistics() const;
  void ToggleSound();
  void ApplySound() const;

  SceneView view{*this, "TezPrerelease"};
  Widget settingsPanel{view, "settingsPanel"};
  Widget helpPanel{view, "helpPanel"};
  Widget helpSubPanel{view, "helpSubPanel"};
  Widget gamePanel{view, "gamePanel"};

  TezPrereleaseModel& model = TezPrerelease::Instance().model;
  SceneObject* playGroup = nullptr;
  PreGameManager* game = nullptr;
  // From 1.
  int currentHelp = 1;
  RoutineHandle rewindingHelp;
};

}  // namespace tez
