#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "data/account/TezAuthStrategy.h"
#include "data/models/TezModel.h"

namespace tez {

// Who is signed in on this device, and by which method. The secrets that go with it are reached through TezUser.
struct TezUserModel : TezModel<TezUserModel> {
  static constexpr std::string_view kModelKey = "kTezUserModel";

  void PreSave();
  void PostLoad();

  std::string username;
  std::string email;
  std::string anonymousId;
  std::string profileId;
  bool newUser = false;
  std::string authTypeName;
  std::shared_ptr<const TezAuthStrategy> authStrategy;

  // What earlier versions kept in the document. Each stays there only until the secret store has taken it.
  std::optional<std::string> legacyPassword;
  std::optional<std::string> legacySessionId;
  std::optional<FacebookToken> legacyFacebookToken;

  template <class Self>
  static void Members(Self& self, auto&& member) {
    member("username", self.username, NullWhenEmpty{});
    member("email", self.email, NullWhenEmpty{});
    member("anonymousId", self.anonymousId, NullWhenEmpty{});
    member("profileId", self.profileId, NullWhenEmpty{});
    member("newUser", self.newUser);
    member("authTypeName", self.authTypeName, NullWhenEmpty{});

    constexpr bool reading = !std::is_const_v<Self>;
    if (reading || self.legacyPassword) member("password", self.legacyPassword);
    if (reading || self.legacySessionId) member("sessionId", self.legacySessionId);
    if (reading || self.legacyFacebookToken) member("tezFacebookToken", self.legacyFacebookToken);
  }
};

class TezUser {
 public:
  static TezUser& Instance();

  TezUser();

  // The account's name, or else the one typed on the sign-up form.
  std::string Username() const;

  // These four are in the secret store, and are stored as soon as they are set.
  std::string Password() const;
  std::string SessionId() const;
  // What the service gave this device when it signed in to the account by e-mail.
  std::string DeviceSecret() const;
  std::optional<FacebookToken> TezFacebookToken() const;
  void SetPassword(const std::string& password);
  void SetSessionId(const std::string& sessionId);
  void SetDeviceSecret(const std::string& secret);
  void SetFacebookToken(const std::optional<FacebookToken>& token);
  // Keeps a copy of the current access token.
  void SaveFacebookToken();

  bool IsAnonymous() const;
  // Has signed in before, and so can again without being asked.
  bool IsAuthenticated() const { return !model.profileId.empty() && !SessionId().empty(); }
  bool IsFBAuthenticated() const { return ToFacebookCredential().IsAuthenticated(); }
  // The main scene is up, whether or not the backend was reached.
  bool IsLoggedIn() const;

  AnonymousCredential ToAnonymousCredential() const { return {model.anonymousId, model.profileId}; }
  EmailCredential ToEmailCredential() const { return {model.email, Password()}; }
  FacebookCredential ToFacebookCredential() const;

  // Signs in again by the stored method.
  void UserSignIn(const TezResponseAction& action, const TezFollowUp& followUp) const;
  // Wipes every trace of the account from this device, and then says whether it could. The secrets go in one write
  // before the documents, so that a crash at any moment leaves either the whole account or none of its secrets; and
  // what it then leaves of the account is wiped by FinishSignOut at the next start. False, with the player still
  // signed in, when the disk refuses.
  void SignOut(std::function<void(bool wiped)> done);
  // At start-up, before the account is read: ends a wipe that a crash cut short, drops secrets that belong to no
  // stored account, and deletes again what the keyring kept of a departed one.
  void FinishSignOut();

  void SaveModel() { model.Save(true); }
  // Saves the given document, or a fresh one, in place of this one.
  void ResetModel(std::optional<TezUserModel> newModel);

  TezUserModel model = TezUserModel::Load(true);

 private:
  // The documents and the settings owed to the next player. False when the disk kept them.
  bool ForgetDocuments();
  static bool HoldsSecrets();
  // Whether the stored account document is absent, or is readable and names no profile.
  static bool NamesNoProfile();

  template <class T>
  void StoreSecret(const char* name, const std::string& value, std::optional<T> TezUserModel::*legacyCopy);
};

// What a sign-in without a stored account ends in.
TezErrorData UserNotLoggedInError();

}  // namespace tez
