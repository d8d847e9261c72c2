#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/SceneView.h"
#include "shell/news/TezNewsController.h"
#include "shell/panels/LazyPanel.h"

namespace tez {

class GameHost;
class MenuTabs;
class SettingsScreens;
class TezRootBackButtonController;
class TrainingScreens;

// The face of the scene "TezRoot". It makes one component for each duty of the scene, and connects them.
class TezRootController final : public Component {
 public:
  GameHost& Host() const { return *host; }
  TezRootBackButtonController& BackButton() const { return *back; }
  Widget Slot(std::string_view name) const { return {view, name}; }

  // Shows the start panel of today's next game or, when all are played, the celebration.
  void Action_TrainingNext();

 private:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool inBackground) override;

  void ConnectHost();
  void ConnectColourWord();
  void AddSettings();
  // The world lies beneath the menu, which must hide to show it.
  void ShowWorld(bool shown) const;
  void ShowWelcomeOnce();
  // Brings the menu in line with the stored documents.
  void UpdateUI();

  SceneView view{*this, "TezRoot"};
  Widget mainRoot{view, "mainRoot"};
  Widget trainingRoot{view, "trainingRoot"};
  LazyPanel<TezPanel> welcome{*this, {view, "welcomeSlot"}, "MenuWelcome"};
  LazyPanel<TezNewsController> news{*this, {view, "newsSlot"}};

  TezRootBackButtonController* back = nullptr;
  GameHost* host = nullptr;
  MenuTabs* tabs = nullptr;
  TrainingScreens* training = nullptr;
  SettingsScreens* settings = nullptr;
};

}  // namespace tez
