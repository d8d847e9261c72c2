#pragma once

#include "platform/ui/Widgets.h"
#include "shell/panels/TezPanel.h"

namespace tez {

// The diagnostics panel: a snapshot of the stored documents, taken when it is shown and on request.
class TezSecretController final : public TezPanel {
 public:
  explicit TezSecretController(const Widget& slot) : TezPanel(slot, "SecretPanel") {}

 private:
  void Awake() override;
  void OnShow() override { UpdateSecrets(); }

  void UpdateSecrets() const;
  static void Action_Sync();
  static void LogModels();

  TextWidget trainingModel{view, "trainingModel"};
  TextWidget userModel{view, "userModel"};
  TextWidget userInfoModel{view, "userInfoModel"};
  TextWidget onboardingModel{view, "onboardingModel"};
  TextWidget version{view, "version"};
};

}  // namespace tez
