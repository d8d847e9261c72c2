/*
 * Keeps the player's account on this device: plain fields in a saved model, and the password,
 * session id, Facebook token and device secret in SecretStore. Secrets still found in the model
 * are moved to the store on construction. SignOut removes the score and training rows first, then
 * the secrets, then the documents, and FinishSignOut completes a wipe that was interrupted. The
 * store's own note of a running wipe links the two.
 */
#include "data/account/TezUser.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "core/CompressedText.h"
#include "data/cloud/TezBCEntityUtility.h"
#include "data/database/DBScore.h"
#include "data/database/DBTraining.h"
#include "data/models/TezGame.h"
#include "data/models/TezLoginFacade.h"
#include "data/models/TezModelStorage.h"
#include "data/models/TezOnboardingController.h"
#include "data/models/TezUserInfo.h"
#include "data/training/TrainingDataManager.h"
#include "platform/device/Preferences.h"
#include "platform/device/SecretStore.h"
#include "platform/online/Facebook.h"

namespace tez {

template class TezModel<TezUserModel>;

namespace {

constexpr const char* kPassword = "password";
constexpr const char* kSessionId = "sessionId";
constexpr const char* kFacebookToken = "tezFacebookToken";
constexpr const char* kDeviceSecret = "deviceSecret";

}  // namespace

void TezUserModel::PreSave() {
  // With no strategy the name is left alone, so a name that PostLoad could not match survives the
  // next save.
  if (authStrategy) authTypeName = authStrategy->StoredName();
}

void TezUserModel::PostLoad() { authStrategy = TezAuthStrategy::CreateInstance(authTypeName); }

TezUser& TezUser::Instance() { return Global<TezUser>(); }

TezUser::TezUser() {
  // Each setter drops its legacy copy only once the store has confirmed the secret, so a move that
  // failed can be tried again from the saved model.
  if (model.legacyPassword) SetPassword(*model.legacyPassword);
  if (model.legacySessionId) SetSessionId(*model.legacySessionId);
  if (model.legacyFacebookToken) SetFacebookToken(model.legacyFacebookToken);
}

std::string TezUser::Username() const {
  const TezLoginFacade* form = TezLoginFacade::Instance();
  // While the model has no name, the one typed into the login form stands in, if the form exists.
  return model.username.empty() && form ? form->username : model.username;
}

std::string TezUser::Password() const { return Global<SecretStore>().Get(kPassword); }

std::string TezUser::SessionId() const { return Global<SecretStore>().Get(kSessionId); }

std::string TezUser::DeviceSecret() const { return Global<SecretStore>().Get(kDeviceSecret); }

std::optional<FacebookToken> TezUser::TezFacebookToken() const {
  const std::string json = Global<SecretStore>().Get(kFacebookToken);
  return json.empty() ? std::nullopt : DeserializeObject<FacebookToken>(json, kFacebookToken);
}

void TezUser::SetPassword(const std::string& password) {
  StoreSecret(kPassword, password, &TezUserModel::legacyPassword);
}

void TezUser::SetSessionId(const std::string& sessionId) {
  StoreSecret(kSessionId, sessionId, &TezUserModel::legacySessionId);
}

// Bypasses StoreSecret because this secret has no legacy copy in the model to clear.
void TezUser::SetDeviceSecret(const std::string& secret) { Global<SecretStore>().Set(kDeviceSecret, secret); }

void TezUser::SetFacebookToken(const std::optional<FacebookToken>& token) {
  StoreSecret(kFacebookToken, token ? SerializeObject(*token) : "", &TezUserModel::legacyFacebookToken);
}

template <class T>
void TezUser::StoreSecret(const char* name, const std::string& value, std::optional<T> TezUserModel::*legacyCopy) {
  Global<SecretStore>().Set(name, value, [this, legacyCopy](bool stored) {
    // The exchange clears the legacy copy and tells whether there was one, so the model is saved
    // only when something was removed. Clearing it before the store has confirmed could lose the
    // only copy.
    if (stored && std::exchange(model.*legacyCopy, std::nullopt)) SaveModel();
  });
}

void TezUser::SaveFacebookToken() {
  const std::optional<AccessToken>& token = Global<Facebook>().CurrentAccessToken();
  if (!token) return CustomDebug::LogWarning("SaveFacebookToken: there is no current access token");
  CustomDebug::LogWarning("SaveFacebookToken... ");
  SetFacebookToken(FacebookToken::CreateFaceBookToken(*token));
  SaveModel();
}

bool TezUser::IsAnonymous() const {
  // The strategy alone is not enough: an anonymous account whose id is empty gives false.
  return model.authStrategy && model.authStrategy->AuthType() == TezAuthType::Anonymous && !model.anonymousId.empty();
}

// Judged by the active scene, not by the session id or the strategy.
bool TezUser::IsLoggedIn() const { return Engine::Current().ActiveSceneName() == "TezRoot"; }

FacebookCredential TezUser::ToFacebookCredential() const {
  // Without a stored token both fields come out empty, and IsAuthenticated on the result is false.
  const FacebookToken token = TezFacebookToken().value_or(FacebookToken());
  return {token.UserId, token.TokenString};
}

void TezUser::UserSignIn(const TezResponseAction& action, const TezFollowUp& followUp) const {
  // Without a strategy no request is sent: the caller's error callback runs before this returns,
  // and the follow-up is not run.
  if (model.authStrategy) return model.authStrategy->UserSignIn(action, followUp);
  CustomDebug::LogWarning("auth strategy is null on sign in using existing auth");
  action.InvokeError(UserNotLoggedInError());
}

void TezUser::SignOut(std::function<void(bool)> done) {
  // The rows go first. If it ends here the player is still signed in and the next sync brings them back, whereas rows
  // that outlasted the account would pass to the next one.
  if (!DBScore::DeleteAll() || !DBTraining::DeleteAll()) return done(false);

  Global<SecretStore>().Wipe([this, done = std::move(done)](bool wiped) {
    // The documents are still untouched here, so after a failed wipe the model goes on naming the
    // account.
    if (!wiped) return done(false);
    // Again, for the rows that a reply may have brought meanwhile. If they stay, so does the note of the wipe.
    const bool rowsGone = DBScore::DeleteAll() && DBTraining::DeleteAll();
    // ForgetDocuments stands first so that it runs even when rows remain. If either part failed,
    // EndWipe is skipped and FinishSignOut can take it up later. The caller is told true all the
    // same, as the secrets are gone.
    if (ForgetDocuments() && rowsGone) Global<SecretStore>().EndWipe();
    done(true);
  });
}

// Tells three states apart: a wipe that was begun is resumed, secrets without a profile are
// treated as leftovers, and otherwise only the keyring is tidied. The early returns come before
// the secrets are wiped, so a later call finds the same state and can try again.
void TezUser::FinishSignOut() {
  SecretStore& secrets = Global<SecretStore>();
  if (secrets.IsWiping()) {
    CustomDebug::LogWarning("finishing a sign-out that was cut short");
    if (!DBScore::DeleteAll() || !DBTraining::DeleteAll() || !ForgetDocuments()) return;
  } else if (HoldsSecrets() && NamesNoProfile()) {
    // An earlier version wiped the documents first. Their account is gone, so whatever it left is the departed one's.
    CustomDebug::LogWarning("dropping what a sign-out left behind");
    if (!DBScore::DeleteAll() || !DBTraining::DeleteAll()) return;
  } else {
    secrets.DeleteWhatTheKeyringKept();
    return;
  }
  // Reached in both of the clean-up cases. The wipe is marked as ended only once the store reports
  // that the secrets are gone.
  secrets.Wipe([](bool wiped) {
    if (wiped) Global<SecretStore>().EndWipe();
  });
}

bool TezUser::HoldsSecrets() {
  // One secret is enough. A new secret's name has to be added to this array, or it will not count
  // as a leftover.
  return std::ranges::any_of(std::array{kPassword, kSessionId, kFacebookToken, kDeviceSecret},
                             [](const char* name) { return Global<SecretStore>().Holds(name); });
}

// Looks at the saved document rather than the model, so that a missing document can be told from
// an unreadable one.
bool TezUser::NamesNoProfile() {
  // A document that cannot be read may still be the player's, and so proves nothing.
  const Preferences& store = Preferences::Instance();
  const std::string key(TezUserModel::kModelKey);
  if (!store.HasKey(key)) return true;
  const auto stored = nlohmann::json::parse(Decompress(store.GetString(key)).value_or(""), nullptr, false);
  // With exceptions off, text that does not parse yields a value that is not an object, which
  // gives false. So does a document that still has a sessionId field.
  if (!stored.is_object() || stored.contains("sessionId")) return false;
  // The default makes a missing profileId null, so both are handled alike.
  const nlohmann::json profileId = stored.value("profileId", nlohmann::json());
  return profileId.is_null() || profileId == "";
}

bool TezUser::ForgetDocuments() {
  Preferences::Instance().DeleteAll();
  // The result is that of this flush alone, taken before ResetModel saves a blank model again.
  const bool forgotten = Preferences::Instance().Flush();

  // The copies in memory have to be emptied too, or a later save would write the departed player's
  // data back.
  ResetModel(std::nullopt);
  // This and the other two guarded instances may be null, in which case there is nothing in memory
  // to clear.
  if (auto* training = TrainingDataManager::Instance()) training->ResetModel(std::nullopt);
  if (auto* onboarding = TezOnboardingController::Instance()) onboarding->ResetModel(std::nullopt);
  TezUserInfo::Instance().ResetModel(std::nullopt);
  if (auto* cloud = TezBCEntityUtility::Instance()) cloud->ClearEntity();
  TezAuthStrategy::ResetBrainCloud();

  // The settings stay in memory, but the next player is owed these two.
  TezGameModel& settings = TezGame::Instance().model;
  settings.didShowWelcome = false;
  settings.didRecalculateDifficultyLevel = false;
  return forgotten;
}

void TezUser::ResetModel(std::optional<TezUserModel> newModel) {
  CustomDebug::Log("reseting user model");
  // No argument means a blank account. Replacing the whole model, not single fields, carries
  // nothing over from the old one.
  model = std::move(newModel).value_or(TezUserModel());
  SaveModel();
}

// Made on this device, so its status is 0.
TezErrorData UserNotLoggedInError() { return {TezErrorType::UserNotLoggedIn, "user not authenticated"}; }

}  // namespace tez
