#pragma once

#include "data/account/TezAuthStrategy.h"

namespace tez {

class AuthStrategyFacebook : public TezAuthStrategy {
 public:
  // A sign-in is waiting for the login dialog.
  static bool FacebookSigningIn();

  TezAuthType AuthType() const override { return TezAuthType::Facebook; }
  void SignUp(const Credential& credential, const TezResponseAction& action) const override;
  // With the stored token if there is one, and else through the dialog.
  void SignIn(const Credential& credential, const TezResponseAction& action,
              const TezFollowUp& followUp) const override;
  void SignOut(const TezResponseAction& action) const override;

 private:
  Credential UserCredential() const override { return {}; }
};

// Its sign-up adds the Facebook user to the profile that is signed in.
class AuthStrategyFacebookAttach final : public AuthStrategyFacebook {
 public:
  void SignUp(const Credential& credential, const TezResponseAction& action) const override;
};

}  // namespace tez
