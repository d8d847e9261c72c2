/*
 * Signs in to brainCloud with a Facebook identity, or adds that identity to the profile already
 * signed in. A stored token skips the dialog; otherwise the dialog supplies the user ID and token.
 * Dialog failures and backend replies end in the same callbacks from GetResponse, so callers
 * handle one kind of error. The shared SignInDialog flag spans the wait for a sign-in dialog, and
 * AuthManager starts no sync during it.
 */
#include "data/account/AuthStrategyFacebook.h"

#include "data/account/AuthManager.h"
#include "data/account/TezAccountResponses.h"
#include "data/account/TezUser.h"
#include "platform/online/BrainCloudWrapper.h"
#include "platform/online/Facebook.h"

namespace tez {
namespace {

using TezResponseFactory::GetResponse;

struct SignInDialog {
  bool isOpen = false;
};

void OpenDialog(const std::function<void(const Facebook::LoginResult&)>& done) {
  Facebook& facebook = Global<Facebook>();
  // The first use initializes the SDK and then comes back here, so callers need not do it
  // beforehand.
  if (!facebook.IsInitialized()) return facebook.Init([done] { OpenDialog(done); });
  facebook.LogInWithReadPermissions({"public_profile", "email"}, done);
}

// Reports a dialog that gave no token as if a request had failed, with status 0 because none was
// sent. The error is empty when the player cancelled.
void Deny(const BCCallbacks& response, const std::string& error) {
  response.failure(0, static_cast<int>(TezErrorType::FacebookAccessDenied), error, {});
}

void LogInToBrainCloud(const FacebookCredential& credential, BCCallbacks response) {
  TezAuthStrategy::ResetBrainCloud();
  // The true lets brainCloud create a profile for a Facebook user it does not know, which is why
  // SignUp can simply call SignIn.
  AuthManager::Client().AuthenticateFacebook(credential.facebookId, credential.facebookToken, true,
                                             std::move(response));
}

}  // namespace

bool AuthStrategyFacebook::FacebookSigningIn() { return Global<SignInDialog>().isOpen; }

void AuthStrategyFacebook::SignUp(const Credential&, const TezResponseAction& action) const {
  CustomDebug::Log("FB: signing up via facebook...");
  SignIn({}, action, {});
}

void AuthStrategyFacebook::SignIn(const Credential&, const TezResponseAction& action,
                                  const TezFollowUp& followUp) const {
  CustomDebug::Log("FB: signing in via facebook...");
  if (const TezUser& user = TezUser::Instance(); user.IsFBAuthenticated()) {
    return LogInToBrainCloud(user.ToFacebookCredential(), GetResponse<TezResponseFBSignedIn>(action, followUp));
  }
  // Set before the dialog opens: if the callback ran at once, setting it afterwards would leave it
  // true and block later syncs.
  Global<SignInDialog>().isOpen = true;
  OpenDialog([action, followUp](const Facebook::LoginResult& result) {
    CustomDebug::Log("FB: FBCallbackLogin started");
    // Cleared before the result is looked at, so that success, cancelling and errors all end the
    // wait.
    Global<SignInDialog>().isOpen = false;
    const BCCallbacks response = GetResponse<TezResponseFBSignedIn>(action, followUp);
    if (result.token) {
      CustomDebug::Log("FB: Login successful");
      CustomDebug::Log("FB: UserId {}", result.token->userId);
      return LogInToBrainCloud({result.token->userId, result.token->tokenString}, response);
    }
    if (result.error.empty()) {
      CustomDebug::LogWarning("FB: Login cancelled by user");
    } else {
      CustomDebug::LogError("FB: Login error... {}", result.error);
    }
    Deny(response, result.error);
  });
}

void AuthStrategyFacebook::SignOut(const TezResponseAction& action) const {
  // The Facebook login ends first, without waiting for the backend's answer.
  Global<Facebook>().LogOut();
  TezAuthStrategy::SignOut(action);
}

// Needs an open session, which AuthManager::Attach sees to. Unlike a sign-in it does not reset the
// client, since the identity goes to the profile of that very session.
void AuthStrategyFacebookAttach::SignUp(const Credential&, const TezResponseAction& action) const {
  OpenDialog([action](const Facebook::LoginResult& result) {
    const BCCallbacks response = GetResponse<TezResponseAttachFacebook>(action);
    if (result.token) {
      CustomDebug::Log("FBLogin: Login was successful! {}", result.token->userId);
      return AuthManager::Client().AttachFacebookIdentity(result.token->userId, result.token->tokenString, response);
    }
    if (result.error.empty()) {
      CustomDebug::LogWarning("FBLogin: Login cancelled by user");
    } else {
      CustomDebug::LogError("FBLogin: {}", result.error);
    }
    Deny(response, result.error);
  });
}

}  // namespace tez
