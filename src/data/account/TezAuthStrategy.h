#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/account/Credentials.h"
#include "data/account/TezResponseData.h"

namespace tez {

enum class TezAuthType { Email, Facebook, Anonymous };

template <>
struct EnumTraits<TezAuthType> {
  using enum TezAuthType;
  static constexpr std::string_view name = "TezAuthType";
  static constexpr EnumMember<TezAuthType> members[] = {
      {Email, "Email"}, {Facebook, "Facebook"}, {Anonymous, "Anonymous"}};
};

// One way of proving to the backend who the player is. It has no state, and need not outlive its requests.
class TezAuthStrategy {
 public:
  // The method with that StoredName, or null.
  static std::shared_ptr<const TezAuthStrategy> CreateInstance(std::string_view storedName);
  // Makes the client forget its ids. The session stays.
  static void ResetBrainCloud();

  virtual ~TezAuthStrategy() = default;

  virtual TezAuthType AuthType() const = 0;
  // As "AuthStrategyEmail": part of the account document's format.
  std::string StoredName() const { return "AuthStrategy" + std::string(EnumName(AuthType())); }

  virtual void SignUp(const Credential& credential, const TezResponseAction& action) const = 0;
  virtual void SignIn(const Credential& credential, const TezResponseAction& action,
                      const TezFollowUp& followUp) const = 0;
  void UserSignIn(const TezResponseAction& action, const TezFollowUp& followUp) const {
    SignIn(UserCredential(), action, followUp);
  }
  // Wipes the device and tells the backend. It succeeds whether or not the backend hears.
  virtual void SignOut(const TezResponseAction& action) const;

 protected:
  // That of the account on this device.
  virtual Credential UserCredential() const = 0;

  void BeginSignUp() const;
  void BeginSignIn() const;
};

class AuthStrategyAnonymous final : public TezAuthStrategy {
 public:
  TezAuthType AuthType() const override { return TezAuthType::Anonymous; }
  void SignUp(const Credential& credential, const TezResponseAction& action) const override;
  void SignIn(const Credential& credential, const TezResponseAction& action,
              const TezFollowUp& followUp) const override;

 private:
  Credential UserCredential() const override;
};

class AuthStrategyEmail : public TezAuthStrategy {
 public:
  TezAuthType AuthType() const override { return TezAuthType::Email; }
  void SignUp(const Credential& credential, const TezResponseAction& action) const override;
  void SignIn(const Credential& credential, const TezResponseAction& action,
              const TezFollowUp& followUp) const override;
  void ResetPassword(const std::string& email, const TezResponseAction& action) const;

 private:
  Credential UserCredential() const override;
};

// Its sign-up adds the address to the profile that is signed in.
class AuthStrategyEmailAttach final : public AuthStrategyEmail {
 public:
  void SignUp(const Credential& credential, const TezResponseAction& action) const override;
};

}  // namespace tez
