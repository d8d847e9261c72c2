/*
 * Defines one response class for each account request, arranged so that a kind inherits the
 * effects it shares with others: attaching an e-mail does what a sign-up does, which does what an
 * e-mail sign-in does, which does what every authentication does. TezResponseFactory::GetResponse
 * constructs them and passes its extra arguments to their constructors. TezResponse then calls the
 * overrides when the reply arrives.
 */
#pragma once

#include "data/account/Credentials.h"
#include "data/account/TezResponse.h"

// What each reply does to the account on this device. Only a success changes it.
namespace tez {

// Changes nothing in the account: the reply is only logged and handed to the caller's action.
class TezResponseResetPassword final : public TezResponse {
  std::string ToString() const override { return "ResetPassword"; }
};

// Needs no effects, because TezResponseSignedUp puts the name in the model before it sends the
// request.
class TezResponseUsernameUpdated final : public TezResponse {
  std::string ToString() const override { return "UsernameUpdated"; }
};

// The device was wiped before the logout was sent, so a failure counts as a success.
class TezResponseSignedOut final : public TezResponse {
  std::string ToString() const override { return "SignedOut"; }
  void OnError(const TezErrorData& error) override;
};

class TezResponseAuthentication : public TezResponse {
 public:
  void AssignResponseAction(TezResponseAction action, TezFollowUp followUp) override;

 protected:
  void OnSuccessEmp(TezSuccessData& reply) override;
  void OnErrorEmp(const TezErrorData& error) override;
};

class TezResponseEmailSignedIn : public TezResponseAuthentication {
 public:
  explicit TezResponseEmailSignedIn(EmailCredential credential) : credential(std::move(credential)) {}

 protected:
  std::string ToString() const override { return "EmailSignedIn"; }
  void OnSuccessEmp(TezSuccessData& reply) override;

 private:
  // Held by value, since the reply can arrive after the caller's credential is gone. It reaches
  // TezUser only on success.
  const EmailCredential credential;
};

class TezResponseSignedUp : public TezResponseEmailSignedIn {
 public:
  using TezResponseEmailSignedIn::TezResponseEmailSignedIn;

 protected:
  std::string ToString() const override { return "SignedUp"; }
  void OnSuccessEmp(TezSuccessData& reply) override;
};

class TezResponseAttachEmail final : public TezResponseSignedUp {
 public:
  using TezResponseSignedUp::TezResponseSignedUp;

 private:
  std::string ToString() const override { return "AttachEmail"; }
  void OnSuccessEmp(TezSuccessData& reply) override;
};

class TezResponseFBSignedIn : public TezResponseAuthentication {
 protected:
  std::string ToString() const override { return "FBSignedIn"; }
  void OnSuccessEmp(TezSuccessData& reply) override;
  void OnErrorEmp(const TezErrorData& error) override;
};

// A Facebook sign-in's effects, with the client's ids cleared before them and the model saved once
// more after.
class TezResponseAttachFacebook final : public TezResponseFBSignedIn {
  std::string ToString() const override { return "AttachFacebook"; }
  void OnSuccessEmp(TezSuccessData& reply) override;
};

class TezResponseAnonymousSignedIn : public TezResponseAuthentication {
 protected:
  std::string ToString() const override { return "AnonymousSignedIn"; }
  void OnSuccessEmp(TezSuccessData& reply) override;
  // Leaves out the base's rollback warning. The caller still hears of the error, because OnError
  // invokes the action after this hook.
  void OnErrorEmp(const TezErrorData&) override {}
};

// Holds the new id until the backend has accepted it, because the old one is the old account's only key.
class TezResponseAnonymousSignedUp final : public TezResponseAnonymousSignedIn {
 public:
  explicit TezResponseAnonymousSignedUp(std::string anonymousId) : anonymousId(std::move(anonymousId)) {}

 private:
  std::string ToString() const override { return "AnonymousSignedUp"; }
  void OnSuccessEmp(TezSuccessData& reply) override;

  const std::string anonymousId;
};

}  // namespace tez
