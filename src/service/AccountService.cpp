#include "service/AccountService.h"

#include <algorithm>
#include <map>

#include "service/AccountStore.h"
#include "service/Arguments.h"
#include "service/Crypto.h"
#include "service/RemoteValues.h"
#include "service/Throttle.h"

namespace tez {
namespace {

using nlohmann::json;

constexpr std::chrono::seconds kSessionLife = std::chrono::hours(24);
constexpr std::chrono::seconds kResetLinkLife = std::chrono::hours(1);
constexpr std::chrono::seconds kDeviceSecretLife = std::chrono::days(365);
// The devices of one account that each keep a secret of their own: the newest so many.
constexpr int kDeviceSecretsPerAccount = 16;
// The sessions of one account that stay open, the newest so many: a few a day for each of its devices.
constexpr int kSessionsPerAccount = 64;
constexpr std::size_t kMaxEntities = 64;
// The game's documents take a few KiB each, and years of scores some dozens: this leaves room enough, while every
// reply of an account's state stays small.
constexpr std::size_t kMaxAccountBytes = 512 << 10;
constexpr std::size_t kMaxIdBytes = 128;
// So many ids of stores are kept with each entity, enough for a device to find its own among those of the others.
constexpr std::size_t kStoreIdsKept = 32;
// An anonymous id is its account's only key, so it must be too long to guess.
constexpr std::size_t kMinAnonymousIdBytes = 32;

struct Call {
  const ServiceRequest& request;
  const Arguments arguments;
};

json Describe(const StoredEntity& entity) {
  return {{"entityId", entity.id},
          {"entityType", entity.type},
          {"version", entity.version},
          {"updatedAt", entity.updatedAt},
          {"storeIds", entity.storeIds}};
}

// Notes the store of `id`, once.
void NoteStore(std::vector<std::string>& ids, const std::string& id) {
  if (id.empty() || std::ranges::find(ids, id) != ids.end()) return;
  ids.push_back(id);
  if (ids.size() > kStoreIdsKept) ids.erase(ids.begin(), ids.end() - kStoreIdsKept);
}

[[noreturn]] void RefuseChangedEntity() {
  throw Refusal(Reason::EntityChanged, "the entity has changed since it was read: read it again");
}

}  // namespace

class AccountService::Operations {
 public:
  explicit Operations(Options settings) : options(std::move(settings)), store(options.directory / "accounts.db") {}

  json Run(const ServiceRequest& request) {
    static const std::map<std::string_view, json (Operations::*)(const Call&)> kByName = {
        {"authenticate/anonymous", &Operations::AuthenticateAnonymous},
        {"authenticate/email", &Operations::AuthenticateEmail},
        {"authenticate/facebook", &Operations::AuthenticateFacebook},
        {"attach/email", &Operations::AttachEmail},
        {"attach/facebook", &Operations::AttachFacebook},
        {"password/reset", &Operations::MailResetLink},
        {"password/set", &Operations::SetPassword},
        {"user/state", &Operations::ReadState},
        {"user/name", &Operations::Rename},
        {"user/logout", &Operations::LogOut},
        {"entity/store", &Operations::StoreEntity},
        {"entity/delete", &Operations::DeleteEntity},
    };
    const auto operation = kByName.find(request.operation);
    if (operation == kByName.end()) throw Refusal(Reason::UnknownOperation, "there is no such operation");
    return (this->*operation->second)({request, Arguments(request.body)});
  }

  std::string OwnersAccount(const ServiceRequest& request) {
    if (request.operation != "authenticate/email") return "";
    try {
      const Arguments arguments(request.body);
      const std::string secret = arguments.OptionalText("deviceSecret", kMaxIdBytes);
      return secret.empty() ? "" : store.DeviceAccount(secret, arguments.Email(), Now()).value_or("");
    } catch (const std::exception&) {
      return "";
    }
  }

  const Options options;

 private:
  json AuthenticateAnonymous(const Call& call) {
    const std::string anonymousId = call.arguments.Text("anonymousId", kMaxIdBytes);
    if (anonymousId.size() < kMinAnonymousIdBytes) {
      throw Refusal(Reason::Malformed, "\"anonymousId\" must be at least 32 random characters");
    }
    const std::string expectedProfile = call.arguments.OptionalText("profileId", kMaxIdBytes);
    const bool create = call.arguments.Flag("forceCreate");
    const Identity identity{IdentityKind::Anonymous, Crypto::HashToken(anonymousId)};
    if (anonymousSignIns) anonymousSignIns->Count(call.request.peer, options.now());
    return store.Transact([&] {
      json session = OpenSession(call, identity, create);
      if (!expectedProfile.empty() && session["profileId"] != expectedProfile) {
        throw Refusal(Reason::ProfileNotFound, "the anonymous id does not belong to that profile");
      }
      return session;
    });
  }

  // A device that sends "deviceSecret", even empty, is given one of its own unless it sent the account's.
  json AuthenticateEmail(const Call& call) {
    const bool create = call.arguments.Flag("forceCreate");
    const std::string deviceSecret = DeviceSecret(call);
    return WithPassword(call, create, [&](const Identity& identity) {
      json session = OpenSession(call, identity, create);
      const std::string profileId = session["profileId"];
      if (call.arguments.Has("deviceSecret") && !IsDeviceSecretOf(deviceSecret, profileId)) {
        session["deviceSecret"] = store.IssueToken(TokenKind::Device, profileId, Now(kDeviceSecretLife));
        store.KeepNewestTokens(profileId, TokenKind::Device, kDeviceSecretsPerAccount);
      }
      return session;
    });
  }

  json AuthenticateFacebook(const Call& call) {
    const bool create = call.arguments.Flag("forceCreate");
    const FacebookUser user = IdentifyFacebookUser(call);
    return store.Transact([&] { return OpenSession(call, {IdentityKind::Facebook, user.id}, create, user.name); });
  }

  // An account that has an address of its own already is told so whatever address is sent, unless it is that one,
  // which is attached again because the first reply may have been lost; no address is looked up for it.
  json AttachEmail(const Call& call) {
    const auto [profileId, own] = store.Transact([&] {
      std::string profile = SessionProfile(call);
      return std::pair(profile, store.IdentityName(profile, IdentityKind::Email));
    });
    if (own && *own != call.arguments.Email()) RefuseSecondIdentity();
    return WithPassword(
        call, true, [&](const Identity& identity) { return Attach(identity, SessionProfile(call)); }, profileId);
  }

  json AttachFacebook(const Call& call) {
    const FacebookUser user = IdentifyFacebookUser(call);
    return store.Transact([&] { return Attach({IdentityKind::Facebook, user.id}, SessionProfile(call)); });
  }

  // Every answer tells whether the address has an account, so every request counts against its sender.
  json MailResetLink(const Call& call) {
    const std::string email = call.arguments.Email();
    const std::string& sender = call.request.peer;
    RefuseIfSpent(sender, false);
    tellingBySender.Count(sender, options.now());
    const std::string token = store.Transact([&] {
      const auto identity = store.FindIdentity(IdentityKind::Email, email);
      if (!identity) throw Refusal(Reason::EmailNotRegistered, "no account has that e-mail address");
      if (!options.mailResetLink) throw Refusal(Reason::NotConfigured, "no mail relay is configured");
      resetMails.Count(email, options.now());
      return store.IssueToken(TokenKind::PasswordReset, identity->profileId, Now(kResetLinkLife));
    });
    options.mailResetLink(email, token);
    return json::object();
  }

  // The link is checked before the password is hashed, so that a wrong one costs little and counts against its sender.
  json SetPassword(const Call& call) {
    const std::string token = call.arguments.Text("token", kMaxIdBytes);
    const std::string password = call.arguments.Password();
    const auto find = [&] { return store.FindToken(TokenKind::PasswordReset, token, Now()); };
    const auto refuse = [] { return Refusal(Reason::InvalidResetLink, "the link has expired or has been used"); };
    tellingBySender.Check(call.request.peer, options.now());
    Throttle::Attempt fromSender = attemptsBySender.Begin(call.request.peer, options.now());
    if (!store.Transact(find)) {
      fromSender.Failed();
      throw refuse();
    }
    const std::string hash = Crypto::HashPassword(password);
    return store.Transact([&] {
      const auto profileId = find();
      if (!profileId) throw refuse();
      store.SetPasswordHash(*profileId, hash);
      store.RevokeAllTokens(*profileId);
      // The device that the account began on would otherwise keep a key of its own.
      store.RemoveIdentity(*profileId, IdentityKind::Anonymous);
      return json::object();
    });
  }

  // The reply is made outside the transaction, so that others' requests do not wait for it.
  json ReadState(const Call& call) {
    return StateOf(store.Transact([&] { return ReadSnapshot(SessionProfile(call)); }));
  }

  json Rename(const Call& call) {
    return store.Transact([&] {
      const std::string profileId = SessionProfile(call);
      store.Rename(profileId, call.arguments.Text("playerName", 1024));
      return json::object();
    });
  }

  json LogOut(const Call& call) {
    return store.Transact([&] {
      SessionProfile(call);
      store.RevokeToken(call.request.sessionId);
      return json::object();
    });
  }

  // The client names its entities, so that a create which is sent twice finds its own first copy, and may name the
  // store, so that a client whose reply was lost can tell later whether its store went through.
  json StoreEntity(const Call& call) {
    const std::string storeId = call.arguments.StoreId();
    return store.Transact([&] {
      const std::string profileId = SessionProfile(call);
      StoredEntity entity{call.arguments.Text("entityId", kMaxIdBytes), call.arguments.Text("entityType", kMaxIdBytes),
                          call.arguments.ObjectText("data"), call.arguments.Count("version"), Now()};
      const std::vector<StoredEntity> entities = store.Entities(profileId);
      const auto stored = std::ranges::find(entities, entity.id, &StoredEntity::id);
      if (stored != entities.end()) {
        // A store sent again, which writes nothing.
        if (stored->type == entity.type && stored->data == entity.data) return Describe(*stored);
        if (stored->version != entity.version) RefuseChangedEntity();
        entity.storeIds = stored->storeIds;
      } else if (entities.size() >= kMaxEntities) {
        throw Refusal(Reason::TooLarge, "the account has too many entities");
      }
      std::size_t held = 0;
      for (const StoredEntity& other : entities) held += other.data.size();
      const std::size_t after = held - (stored != entities.end() ? stored->data.size() : 0) + entity.data.size();
      // An account that holds more from before may still shrink.
      if (after > kMaxAccountBytes && after > held) {
        throw Refusal(Reason::TooLarge, "an account holds at most " + std::to_string(kMaxAccountBytes >> 10) +
                                            " KiB of entities, and this store would bring it to " +
                                            std::to_string((after + 1023) >> 10) + " KiB");
      }
      ++entity.version;
      NoteStore(entity.storeIds, storeId);
      store.PutEntity(profileId, entity);
      return Describe(entity);
    });
  }

  json DeleteEntity(const Call& call) {
    return store.Transact([&] {
      const std::string profileId = SessionProfile(call);
      const std::string id = call.arguments.Text("entityId", kMaxIdBytes);
      const std::int64_t version = call.arguments.Count("version");
      for (const StoredEntity& stored : store.Entities(profileId)) {
        if (stored.id == id && stored.version != version) RefuseChangedEntity();
      }
      store.DeleteEntity(profileId, id);
      return json::object();
    });
  }

  // Checks the password of a known address, or hashes that of a new one when `create`, then runs `work` in a
  // transaction; when `attachingTo` a profile, an address of another profile is refused before its password is
  // checked. Hashing is slow and keeps nobody else waiting, so the identity may change meanwhile; then it all starts
  // again. An address without an account costs no hash unless it is to be made.
  //
  // Apart from a device that holds the account's secret, every answer but a right password's tells whether the
  // address has an account, and counts against its sender, so that addresses cannot be listed: once the sender has
  // spent that bound, or its failed attempts, or for a new account its sign-ups, it is refused before any address is
  // looked up.
  json WithPassword(const Call& call, bool create, const std::function<json(const Identity&)>& work,
                    const std::string& attachingTo = "") {
    const std::string email = call.arguments.Email();
    const std::string password = call.arguments.Password();
    const std::string& sender = call.request.peer;
    const auto find = [&] { return store.FindIdentity(IdentityKind::Email, email); };
    // The account whose device sends the secret, found by the secret alone.
    const std::string deviceSecret = attachingTo.empty() ? DeviceSecret(call) : "";
    const std::optional<std::string> device =
        deviceSecret.empty() ? std::nullopt
                             : store.Transact([&] { return store.FindToken(TokenKind::Device, deviceSecret, Now()); });
    if (!device) RefuseIfSpent(sender, create);
    while (true) {
      const std::optional<Identity> known = store.Transact(find);
      if (known && known->profileId == device) {
        CheckDevicePassword(*known, password, deviceSecret);
      } else {
        Throttle::Attempt telling = Telling(sender, create);
        if (known && !attachingTo.empty() && known->profileId != attachingTo) {
          telling.Failed();
          RefuseIfAnothers(known, attachingTo);
        }
        if (known) {
          CheckPassword(*known, password, sender, telling);
        } else {
          // A new account, or its refusal, tells that there was none.
          telling.Failed();
          if (!create) throw Refusal(Reason::ProfileNotFound, "there is no such account");
        }
      }
      const Identity identity = known ? *known : Identity{IdentityKind::Email, email, Crypto::HashPassword(password)};
      json result = store.Transact([&] { return find() == known ? work(identity) : json(); });
      if (result.is_null()) continue;
      // Whoever made the address's identity has signed in to it.
      if (!known) acquaintances.Add(sender + ' ' + email, options.now());
      return result;
    }
  }

  // A device that holds one of the account's secrets passes the sender's and the account's bounds, so that neither
  // strangers' guesses at the account nor others' failures at its address hold it back, and is bound by a limit of
  // its own instead.
  void CheckDevicePassword(const Identity& identity, const std::string& password, const std::string& deviceSecret) {
    Throttle::Attempt byDevice = guessesByDevice.Begin(Crypto::HashToken(deviceSecret), options.now());
    if (!Crypto::VerifyPassword(identity.passwordHash, password)) {
      byDevice.Failed();
      throw Refusal(Reason::InvalidPassword, "the password is wrong");
    }
  }

  // Every attempt counts against its sender, and the tight limit is per sender and account, so that one stranger
  // cannot lock a player out. The account's own limit binds the senders that have never signed in to it. Whatever
  // refuses a known address but its right password tells that it has an account, and so counts as `telling`.
  void CheckPassword(const Identity& identity, const std::string& password, const std::string& sender,
                     Throttle::Attempt& telling) {
    const auto now = options.now();
    const std::string acquaintance = sender + ' ' + identity.name;
    const bool known = acquaintances.Knows(acquaintance, now);
    try {
      Throttle::Attempt fromSender = attemptsBySender.Begin(sender, now);
      Throttle::Attempt bySender = guessesBySender.Begin(acquaintance, now);
      Throttle::Attempt byAccount = guessesByAccount.Begin(identity.name, now, !known);
      if (!Crypto::VerifyPassword(identity.passwordHash, password)) {
        fromSender.Failed();
        bySender.Failed();
        byAccount.Failed();
        throw Refusal(Reason::InvalidPassword, "the password is wrong");
      }
    } catch (const Refusal&) {
      telling.Failed();
      throw;
    }
    acquaintances.Add(acquaintance, now);
  }

  // Refuses a sender that has spent any bound that would refuse it for some address, before any is looked up, so
  // that its answer is the same for every address.
  void RefuseIfSpent(const std::string& sender, bool create) {
    const auto now = options.now();
    attemptsBySender.Check(sender, now);
    tellingBySender.Check(sender, now);
    if (create && signUps) signUps->Check(sender, now);
  }

  // An answer that may tell whether an address has an account: it counts if declared failed.
  Throttle::Attempt Telling(const std::string& sender, bool create) {
    RefuseIfSpent(sender, create);
    return tellingBySender.Begin(sender, options.now());
  }

  static std::string DeviceSecret(const Call& call) { return call.arguments.OptionalText("deviceSecret", kMaxIdBytes); }

  bool IsDeviceSecretOf(const std::string& secret, const std::string& profileId) {
    return !secret.empty() && store.FindToken(TokenKind::Device, secret, Now()) == profileId;
  }

  FacebookUser IdentifyFacebookUser(const Call& call) const {
    const std::string claimedId = call.arguments.Text("facebookId", kMaxIdBytes);
    FacebookUser user = options.facebook.Identify(call.arguments.Text("accessToken", 4096));
    if (user.id != claimedId) throw Refusal(Reason::FacebookDenied, "the access token belongs to someone else");
    return user;
  }

  // Inside a transaction, so that parallel sign-ups are counted one after the other.
  json OpenSession(const Call& call, Identity identity, bool create, const std::string& nameIfNew = "") {
    const auto known = store.FindIdentity(identity.kind, identity.name);
    if (!known && !create) throw Refusal(Reason::ProfileNotFound, "there is no such account");
    if (!known && signUps) signUps->Count(call.request.peer, options.now());
    identity.profileId = known ? known->profileId : store.CreateProfile(nameIfNew);
    if (!known) store.AddIdentity(identity);
    store.CountLogin(identity.profileId);
    store.DropExpiredTokens(Now());

    json data = State(identity.profileId);
    data["profileId"] = identity.profileId;
    data["sessionId"] = store.IssueToken(TokenKind::Session, identity.profileId, Now(kSessionLife));
    store.KeepNewestTokens(identity.profileId, TokenKind::Session, kSessionsPerAccount);
    data["playerSessionExpiry"] = kSessionLife.count();
    data["newUser"] = !known;
    return data;
  }

  // Attaching what the profile already has succeeds, because the first reply may have been lost.
  json Attach(Identity identity, const std::string& profileId) {
    const auto known = store.FindIdentity(identity.kind, identity.name);
    RefuseIfAnothers(known, profileId);
    if (!known) {
      if (store.IdentityName(profileId, identity.kind)) RefuseSecondIdentity();
      identity.profileId = profileId;
      store.AddIdentity(identity);
    }
    return State(profileId);
  }

  [[noreturn]] static void RefuseSecondIdentity() {
    throw Refusal(Reason::DuplicateIdentityType, "the account already has an identity of that kind");
  }

  static void RefuseIfAnothers(const std::optional<Identity>& identity, const std::string& profileId) {
    if (identity && identity->profileId != profileId) {
      throw Refusal(Reason::IdentityOfAnotherProfile, "that identity belongs to another account");
    }
  }

  struct Snapshot {
    std::string profileId;
    Profile profile;
    std::vector<StoredEntity> entities;
    std::int64_t time;
  };

  Snapshot ReadSnapshot(const std::string& profileId) {
    return {profileId, store.ReadProfile(profileId), store.Entities(profileId), Now()};
  }

  static json StateOf(const Snapshot& snapshot) {
    json entities = json::array();
    for (const StoredEntity& entity : snapshot.entities) {
      entities.emplace_back(Describe(entity))["data"] = json::parse(entity.data);
    }
    return {{"id", snapshot.profileId},
            {"playerName", snapshot.profile.name},
            {"loginCount", snapshot.profile.loginCount},
            {"server_time", snapshot.time},
            {"entities", std::move(entities)}};
  }

  json State(const std::string& profileId) { return StateOf(ReadSnapshot(profileId)); }

  std::string SessionProfile(const Call& call) {
    const auto profileId = store.FindToken(TokenKind::Session, call.request.sessionId, Now());
    if (!profileId) throw Refusal(Reason::NoSession, "the session is unknown or has expired");
    return *profileId;
  }

  std::int64_t Now(std::chrono::seconds plus = {}) const {
    return std::chrono::floor<std::chrono::milliseconds>((options.now() + plus).time_since_epoch()).count();
  }

  AccountStore store;
  // Wrong passwords and reset links that do not work, from one sender to any account.
  Throttle attemptsBySender{30};
  // Answers that tell whether an address has an account, to one sender: sign-ins but those with the right password,
  // reset mails, attaching an address, new accounts.
  Throttle tellingBySender{30};
  Throttle guessesBySender{10};
  Throttle guessesByAccount{100};
  // Wrong passwords from a device that holds the account's secret, by the secret's hash.
  Throttle guessesByDevice{10};
  Acquaintances acquaintances;
  Throttle resetMails{5};
  const std::unique_ptr<Throttle> signUps = options.signUpsPerAddress > 0
                                                ? std::make_unique<Throttle>(options.signUpsPerAddress)
                                                : nullptr;
  const std::unique_ptr<Throttle> anonymousSignIns =
      options.anonymousSignInsPerAddress > 0 ? std::make_unique<Throttle>(options.anonymousSignInsPerAddress) : nullptr;
};

AccountService::AccountService(Options options) : operations(std::make_unique<Operations>(std::move(options))) {}

AccountService::~AccountService() = default;

std::string AccountService::OwnersAccount(const ServiceRequest& request) { return operations->OwnersAccount(request); }

ServiceReply AccountService::Handle(const ServiceRequest& request) {
  try {
    if (request.operation == "config/read") return ReadRemoteValues(operations->options.directory);
    return {200, json{{"status", 200}, {"data", operations->Run(request)}}.dump()};
  } catch (const Refusal& refusal) {
    return refusal.ToReply();
  } catch (const std::exception& failure) {
    operations->options.logFailure(request.operation + " failed: " + failure.what());
    return Refusal(Reason::Unavailable, "the service could not complete the request").ToReply();
  }
}

}  // namespace tez
