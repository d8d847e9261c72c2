/*
 * Applies the outcome of each account request to TezUser before the caller's action runs. The
 * authentication kinds form chains: a derived OnSuccessEmp first records what is particular to it,
 * such as the strategy, the e-mail or the anonymous id, and then calls its base. The chain ends in
 * TezResponseAuthentication, which takes over the session and profile and saves the model, so
 * whatever was set before the base call is covered by that save.
 */
#include "data/account/TezAccountResponses.h"

#include "data/account/AuthManager.h"
#include "data/account/AuthStrategyFacebook.h"
#include "data/account/TezUser.h"
#include "data/cloud/TezBCEntityUtility.h"
#include "data/models/TezLoginFacade.h"
#include "data/training/TrainingDataManager.h"
#include "platform/online/BrainCloudWrapper.h"
#include "platform/online/Facebook.h"

namespace tez {

void TezResponseSignedOut::OnError(const TezErrorData&) {
  // Replaces OnError itself rather than OnErrorEmp, so the caller's error callback is not run and
  // the caller receives a success with an empty reply.
  AuthManager::Client().ResetCommunication();
  responseAction.InvokeSuccess(TezSuccessData());
}

void TezResponseAuthentication::AssignResponseAction(TezResponseAction action, TezFollowUp followUp) {
  const auto sync = [](const TezSuccessData& reply) { TezBCEntityUtility::Instance()->SyncResponse(reply); };
  // An absent follow-up becomes the sync. To have no sync, pass a TezFollowUp that holds a default
  // TezResponseAction, whose callbacks are empty.
  TezResponse::AssignResponseAction(std::move(action), std::move(followUp).value_or(TezResponseAction(sync, {})));
}

void TezResponseAuthentication::OnSuccessEmp(TezSuccessData& reply) {
  if (!reply.data || reply.data->sessionId.empty() || reply.data->profileId.empty()) return;
  TezUser& user = TezUser::Instance();
  // Has to come before profileId is overwritten below, or the change could no longer be seen.
  if (user.model.profileId != reply.data->profileId) TezBCEntityUtility::Instance()->OnProfileChanged();
  user.SetSessionId(reply.data->sessionId);
  user.model.profileId = reply.data->profileId;
  user.model.newUser = reply.data->newUser;
  // A reply without a name keeps the one already known.
  if (!reply.data->playerName.empty()) user.model.username = reply.data->playerName;
  user.SaveModel();
  TrainingDataManager::Instance()->UpdateBrainQuotient();
}

void TezResponseAuthentication::OnErrorEmp(const TezErrorData& error) {
  if (error.Type() == TezErrorType::InvalidPassword || error.Type() == TezErrorType::ProfileNotFound) {
    CustomDebug::LogWarning("authentication error - ErrorType: {} - rolling back to the previous state",
                            EnumName(error.Type()));
  }
}

void TezResponseEmailSignedIn::OnSuccessEmp(TezSuccessData& reply) {
  TezUser& user = TezUser::Instance();
  user.model.authStrategy = std::make_shared<AuthStrategyEmail>();
  user.model.email = credential.email;
  user.SetPassword(credential.password);
  // The secret comes only with the first sign-in on a device, so a reply without one must leave
  // the stored secret alone.
  if (reply.data && !reply.data->deviceSecret.empty()) user.SetDeviceSecret(reply.data->deviceSecret);
  TezResponseAuthentication::OnSuccessEmp(reply);
}

void TezResponseSignedUp::OnSuccessEmp(TezSuccessData& reply) {
  if (const std::string& name = TezLoginFacade::Instance()->username; !name.empty()) {
    TezUser::Instance().model.username = name;
    // The base copies playerName into the model, so without this line a different name in the
    // reply would replace the chosen one.
    if (reply.data) reply.data->playerName = name;
    AuthManager::Client().UpdateUserName(name, TezResponseFactory::GetResponse<TezResponseUsernameUpdated>({}));
  }
  TezResponseEmailSignedIn::OnSuccessEmp(reply);
}

void TezResponseAttachEmail::OnSuccessEmp(TezSuccessData& reply) {
  TezAuthStrategy::ResetBrainCloud();
  TezResponseSignedUp::OnSuccessEmp(reply);
  // The base returns before its own save when the reply lacks a session or profile id, so the new
  // e-mail and strategy are saved here in any case.
  TezUser::Instance().SaveModel();
}

void TezResponseFBSignedIn::OnSuccessEmp(TezSuccessData& reply) {
  TezUser& user = TezUser::Instance();
  user.model.authStrategy = std::make_shared<AuthStrategyFacebook>();
  if (Global<Facebook>().IsLoggedIn()) user.SaveFacebookToken();
  TezResponseAuthentication::OnSuccessEmp(reply);
}

void TezResponseFBSignedIn::OnErrorEmp(const TezErrorData& error) {
  // The dialog opens only when there is no stored token.
  const bool refusedByBackend = error.Type() == TezErrorType::FacebookAccessDenied && error.status != 0;
  // Errors made on this device have status 0 and leave the token alone. A refusal with a status
  // such as 403 drops it, so that the next sign-in can open the dialog.
  if (refusedByBackend) TezUser::Instance().SetFacebookToken(std::nullopt);
  TezResponseAuthentication::OnErrorEmp(error);
}

void TezResponseAttachFacebook::OnSuccessEmp(TezSuccessData& reply) {
  TezAuthStrategy::ResetBrainCloud();
  TezResponseFBSignedIn::OnSuccessEmp(reply);
  TezUser::Instance().SaveModel();
}

void TezResponseAnonymousSignedIn::OnSuccessEmp(TezSuccessData& reply) {
  TezUser::Instance().model.authStrategy = std::make_shared<AuthStrategyAnonymous>();
  TezResponseAuthentication::OnSuccessEmp(reply);
}

void TezResponseAnonymousSignedUp::OnSuccessEmp(TezSuccessData& reply) {
  // Set before the base call, so that one save writes the new id together with the new profile id.
  TezUser::Instance().model.anonymousId = anonymousId;
  TezResponseAnonymousSignedIn::OnSuccessEmp(reply);
}

}  // namespace tez
