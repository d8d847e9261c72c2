/*
 * Passes the screens' account requests to the strategy for each way of signing in, and keeps the
 * account saved and synced. Awake creates the client that Client() hands out, so it must have run
 * before any request. Attaching goes through IsLoggedIn, which reuses the session or signs in to
 * the stored account, and signing out goes through a sync. Save requests and pauses start a sync
 * of their own.
 */
#include "data/account/AuthManager.h"

#include "data/account/AuthStrategyFacebook.h"
#include "data/account/TezUser.h"
#include "data/analytics/AnalyticsManager.h"
#include "data/cloud/TezBCEntityUtility.h"
#include "data/training/TrainingDataManager.h"
#include "platform/device/SecretStore.h"
#include "platform/online/BrainCloudWrapper.h"
#include "platform/online/Facebook.h"
#include "platform/ui/Application.h"

namespace tez {
namespace {

// Shared by the authentication timeout and both entries of packetTimeouts, so a change here
// affects them all.
constexpr std::chrono::seconds kPacketTimeout{6};

}  // namespace

void AuthManager::Awake() {
  CustomDebug::Log("Creating new BrainCloudWrapper");
  bc = &Object().Add<BrainCloudWrapper>();
  bc->authenticationPacketTimeout = kPacketTimeout;
  bc->packetTimeouts = {kPacketTimeout, kPacketTimeout};

  // The hook can outlive this manager, so it holds a weak handle and answers false once the
  // manager is gone.
  TrainingDataManager::Instance()->isAuthenticated = [self = Weak(*this)] { return self && self->IsAuthenticated(); };
  AnalyticsManager::Instance()->isFacebookInitialized = [] { return Global<Facebook>().IsInitialized(); };
  TezUser::Instance().FinishSignOut();
  Application::Instance().saveRequested.Connect(*this, [] {
    // The training model is saved only with a session, while the sync is tried either way.
    if (TrainingDataManager::Instance()->isAuthenticated()) TrainingDataManager::Instance()->SaveModel();
    Sync();
  });
}

void AuthManager::AnonymousSignUp(const TezResponseAction& action) { AuthStrategyAnonymous().SignUp({}, action); }

void AuthManager::AnonymousSignIn(const TezResponseAction& action) { AuthStrategyAnonymous().UserSignIn(action, {}); }

void AuthManager::EmailSignUp(const EmailCredential& credential, const TezResponseAction& action) {
  AuthStrategyEmail().SignUp(credential, action);
}

void AuthManager::EmailSignIn(const EmailCredential& credential, const TezResponseAction& action) {
  AuthStrategyEmail().SignIn(credential, action, {});
}

void AuthManager::FacebookSignUp(const TezResponseAction& action) { AuthStrategyFacebook().SignUp({}, action); }

void AuthManager::FacebookSignIn(const TezResponseAction& action) { AuthStrategyFacebook().SignIn({}, action, {}); }

void AuthManager::EmailAttach(const EmailCredential& credential, const TezResponseAction& action) {
  Attach([credential, action] { AuthStrategyEmailAttach().SignUp(credential, action); }, action);
}

void AuthManager::FacebookAttach(const TezResponseAction& action) {
  Attach([action] { AuthStrategyFacebookAttach().SignUp({}, action); }, action);
}

// The login must succeed before send runs, because an identity can only be added to a profile that
// is signed in. If it fails, send never runs and the action gets the login's error.
void AuthManager::Attach(const std::function<void()>& send, const TezResponseAction& action) {
  IsLoggedIn({[send](const TezSuccessData&) { send(); }, action.ErrorForwarder()});
}

void AuthManager::ResetPassword(const std::string& email, const TezResponseAction& action) {
  AuthStrategyEmail().ResetPassword(email, action);
}

void AuthManager::SignOut(const TezResponseAction& action) {
  const auto signOut = [action](const TezSuccessData&) {
    // A copy, because the wipe drops the account's own.
    const auto method = TezUser::Instance().model.authStrategy;
    if (!method) return action.InvokeError(UserNotLoggedInError());
    // The call is virtual, so the way the account signed in decides what else ends: for Facebook,
    // its own login too.
    method->SignOut(action);
  };
  // signOut is only the success handler, so a failed sync goes straight to the caller's error
  // handler.
  TezBCEntityUtility::Instance()->Sync({signOut, action.ErrorForwarder()});
}

// Tries the cheapest answer first: the open session, then the stored profile ID, and only then the
// keyring. The follow-up is handed on only to a new sign-in; with an open session the action alone
// is called.
void AuthManager::IsLoggedIn(const TezResponseAction& action, const TezFollowUp& followUp) {
  if (IsAuthenticated()) return action.InvokeSuccess(TezSuccessData("BC is authenticated"));
  if (TezUser::Instance().model.profileId.empty()) return action.InvokeError(UserNotLoggedInError());

  Global<SecretStore>().Load([action, followUp](bool loaded) {
    // A locked keyring must not make a known player start again as a new one.
    if (!loaded) return action.InvokeError({TezErrorType::NetworkTimedOut, "the keyring is locked or absent"});
    // Fetched inside the callback, so that the check sees the account as it is once the load has
    // ended.
    const TezUser& user = TezUser::Instance();
    if (!user.IsAuthenticated()) return action.InvokeError(UserNotLoggedInError());
    CustomDebug::Log("Soft Login... ");
    CustomDebug::Log("User - Profile ID: {}", user.model.profileId);
    user.UserSignIn(action, followUp);
  });
}

// There is no client until Awake has run, and that counts as not authenticated.
bool AuthManager::IsAuthenticated() const { return bc && bc->IsAuthenticated(); }

void AuthManager::Test() {
  CustomDebug::Log("Testing");
  AnonymousSignIn({});
}

void AuthManager::TestSync() { TezBCEntityUtility::Instance()->Sync({}); }

void AuthManager::Logout() {
  // Takes its argument as auto, so that one lambda serves both success and error data.
  const auto report = [this](const auto&) {
    CustomDebug::Log("BC is {}Authenticated!!!", IsAuthenticated() ? "" : "NOT ");
  };
  SignOut({*this, report, [this, report](const TezErrorData& error) {
             // The reset comes before the report, so the logged state is the one that it leaves
             // behind.
             bc->ResetCommunication();
             report(error);
           }});
}

void AuthManager::OnApplicationPause(bool inBackground) {
  if (inBackground) Sync();
}

void AuthManager::Sync() {
  // A Facebook sign-in resets the client when its dialog returns, which could hit a sync begun in
  // the meantime. The dialog itself may also pause the game and so lead here.
  if (AuthStrategyFacebook::FacebookSigningIn()) return;
  // The hold lasts as long as the sync keeps its callback, however the sync ends, so that a quit waits for it.
  const auto save = [hold = Application::Instance().HoldQuit()](const TezSuccessData&) {
    TezUser::Instance().SaveModel();
  };
  // A failed sync is ignored here, and the user is then not saved by this call.
  TezBCEntityUtility::Instance()->Sync({save, {}});
}

}  // namespace tez
