#pragma once

#include <string>

#include "core/Singleton.h"
#include "data/account/Credentials.h"
#include "data/account/TezResponseData.h"

namespace tez {

class BrainCloudWrapper;

// The screens' one way to the account backend:
//
//   AuthManager::Instance()->EmailSignIn(credential, {*this, [this](const TezSuccessData&) { ... },
//                                                     [this](const TezErrorData& error) { ... }});
//
// After a successful authentication the action runs first, and then the sync of what the reply carried.
class AuthManager final : public Singleton<AuthManager> {
 public:
  static BrainCloudWrapper& Client() { return *Instance()->bc; }

  void AnonymousSignUp(const TezResponseAction& action);
  void AnonymousSignIn(const TezResponseAction& action);
  void EmailSignUp(const EmailCredential& credential, const TezResponseAction& action);
  void EmailSignIn(const EmailCredential& credential, const TezResponseAction& action);
  void FacebookSignUp(const TezResponseAction& action);
  void FacebookSignIn(const TezResponseAction& action);

  // These add an identity to the stored account, signing in to it first if need be.
  void EmailAttach(const EmailCredential& credential, const TezResponseAction& action);
  void FacebookAttach(const TezResponseAction& action);

  void ResetPassword(const std::string& email, const TezResponseAction& action);
  // Wipes the device once the backend has acknowledged all its progress. On an error nothing is wiped.
  void SignOut(const TezResponseAction& action);

  // Succeeds at once when there is a session, and else signs in silently. Fails with UserNotLoggedIn when there is no
  // stored account, and with NetworkTimedOut when there is one that can only be played offline for now.
  void IsLoggedIn(const TezResponseAction& action, const TezFollowUp& followUp = {});
  bool IsAuthenticated() const;

  // For trying things by hand: they report to the log only.
  void Test();
  void TestSync();
  void Logout();

 private:
  void Awake() override;
  void OnApplicationPause(bool inBackground) override;
  // What the game has not pushed yet, and the account's news.
  static void Sync();

  void Attach(const std::function<void()>& send, const TezResponseAction& action);

  BrainCloudWrapper* bc = nullptr;
};

}  // namespace tez
