/*
 * Fills a panel with text dumps of the stored documents and binds its buttons to a refresh, a sync
 * and a log of two of the models. Action_Sync does not itself refill the texts; that takes another
 * update or a new show.
 */
#include "devtools/testing/TezSecretController.h"

#include "core/Json.h"
#include "core/TezVersion.h"
#include "data/cloud/TezBCEntityUtility.h"
#include "data/training/TrainingDataManager.h"
#include "devtools/testing/DocumentDumps.h"

namespace tez {

void TezSecretController::Awake() {
  view.On("close", [this] { Hide(); });
  view.On("updateSecrets", [this] { UpdateSecrets(); });
  view.On("sync", Action_Sync);
  view.On("logModels", LogModels);
}

void TezSecretController::UpdateSecrets() const {
  trainingModel.SetText(DocumentDumps::Training());
  userModel.SetText(DocumentDumps::User());
  userInfoModel.SetText(DocumentDumps::UserInfo());
  onboardingModel.SetText(DocumentDumps::Onboarding());
  version.SetText(std::string("Version ") + TezVersion::version);
}

void TezSecretController::Action_Sync() { TezBCEntityUtility::Instance()->Sync({}); }

void TezSecretController::LogModels() {
  // Serializes the model at the moment of the call, so the log can be newer than the text on the
  // panel.
  CustomDebug::Log("training model: {}", SerializeObject(TrainingDataManager::Instance()->model));
  CustomDebug::Log("user model: {}", DocumentDumps::UserJson());
}

}  // namespace tez
