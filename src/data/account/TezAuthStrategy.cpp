/*
 * Turns sign-up, sign-in, attaching and sign-out into calls on the backend client. Each request
 * carries a response from GetResponse, which applies the result to TezUser when the reply comes.
 * Sign-ups and sign-ins first clear the client's stored ids through BeginSignUp or BeginSignIn,
 * and the anonymous ones then set the ids they need before authenticating.
 */
#include "data/account/TezAuthStrategy.h"

#include "data/account/AuthManager.h"
#include "data/account/AuthStrategyFacebook.h"
#include "data/account/TezAccountResponses.h"
#include "data/account/TezUser.h"
#include "platform/online/BrainCloudWrapper.h"

namespace tez {

using TezResponseFactory::GetResponse;

// Compares the name with that of a temporary of each kind. AuthStrategyEmailAttach inherits the
// name "AuthStrategyEmail", so an account saved with it comes back as the plain e-mail method.
// Null makes TezUser::UserSignIn report that nobody is logged in.
std::shared_ptr<const TezAuthStrategy> TezAuthStrategy::CreateInstance(std::string_view storedName) {
  if (storedName == AuthStrategyAnonymous().StoredName()) return std::make_shared<AuthStrategyAnonymous>();
  if (storedName == AuthStrategyEmail().StoredName()) return std::make_shared<AuthStrategyEmail>();
  if (storedName == AuthStrategyFacebook().StoredName()) return std::make_shared<AuthStrategyFacebook>();
  return nullptr;
}

void TezAuthStrategy::ResetBrainCloud() { AuthManager::Client().storedIds = {}; }

void TezAuthStrategy::SignOut(const TezResponseAction& action) const {
  // The logout is sent only after the wipe has succeeded. TezResponseSignedOut turns a failed
  // logout into a success, so a failed wipe is the one error the caller can get. The action is
  // copied into the callback, which may run after this call has returned.
  TezUser::Instance().SignOut([action](bool wiped) {
    if (!wiped) return action.InvokeError({TezErrorType::Unknown, "the device could not be wiped"});
    AuthManager::Client().Logout(GetResponse<TezResponseSignedOut>(action));
  });
}

void TezAuthStrategy::BeginSignUp() const {
  ResetBrainCloud();
  CustomDebug::Log("signing Up via {}", EnumName(AuthType()));
}

void TezAuthStrategy::BeginSignIn() const {
  ResetBrainCloud();
  CustomDebug::Log("signing In via {}", EnumName(AuthType()));
}

void AuthStrategyAnonymous::SignUp(const Credential&, const TezResponseAction& action) const {
  BeginSignUp();
  const std::string anonymousId = BrainCloudWrapper::GenerateAnonymousId();
  // Must follow BeginSignUp, which clears the stored ids. The model receives the id only in
  // TezResponseAnonymousSignedUp, so a failed sign-up leaves the old one there.
  AuthManager::Client().storedIds.anonymousId = anonymousId;
  AuthManager::Client().AuthenticateAnonymous(true, GetResponse<TezResponseAnonymousSignedUp>(action, {}, anonymousId));
}

void AuthStrategyAnonymous::SignIn(const Credential& credential, const TezResponseAction& action,
                                   const TezFollowUp& followUp) const {
  BeginSignIn();
  // The credential must hold the anonymous kind: std::get throws std::bad_variant_access for any
  // other, including the empty monostate.
  const auto& [anonymousId, profileId] = std::get<AnonymousCredential>(credential);
  AuthManager::Client().storedIds = {anonymousId, profileId};
  AuthManager::Client().AuthenticateAnonymous(false, GetResponse<TezResponseAnonymousSignedIn>(action, followUp));
}

Credential AuthStrategyAnonymous::UserCredential() const { return TezUser::Instance().ToAnonymousCredential(); }

void AuthStrategyEmail::SignUp(const Credential& credential, const TezResponseAction& action) const {
  BeginSignUp();
  const auto& login = std::get<EmailCredential>(credential);
  // The true here and the false in SignIn are what set the two requests apart. The response keeps
  // its own copy of the login, to store it on success.
  AuthManager::Client().AuthenticateEmailPassword(login.email, login.password, true, TezUser::Instance().DeviceSecret(),
                                                  GetResponse<TezResponseSignedUp>(action, {}, login));
}

void AuthStrategyEmail::SignIn(const Credential& credential, const TezResponseAction& action,
                               const TezFollowUp& followUp) const {
  BeginSignIn();
  const auto& login = std::get<EmailCredential>(credential);
  AuthManager::Client().AuthenticateEmailPassword(login.email, login.password, false,
                                                  TezUser::Instance().DeviceSecret(),
                                                  GetResponse<TezResponseEmailSignedIn>(action, followUp, login));
}

// Takes the address from a throwaway EmailCredential, whose constructor folds it to lower case.
void AuthStrategyEmail::ResetPassword(const std::string& email, const TezResponseAction& action) const {
  ResetBrainCloud();
  // Spelt as the sign-up spelt it.
  AuthManager::Client().ResetEmailPassword(EmailCredential(email, "").email,
                                           GetResponse<TezResponseResetPassword>(action));
}

Credential AuthStrategyEmail::UserCredential() const { return TezUser::Instance().ToEmailCredential(); }

// Skips BeginSignUp, since the address is added to the profile in use. The client's ids are
// cleared only by TezResponseAttachEmail, once the backend has agreed, so a failed attach leaves
// them as they were.
void AuthStrategyEmailAttach::SignUp(const Credential& credential, const TezResponseAction& action) const {
  const auto& login = std::get<EmailCredential>(credential);
  AuthManager::Client().AttachEmailIdentity(login.email, login.password,
                                            GetResponse<TezResponseAttachEmail>(action, {}, login));
}

}  // namespace tez
