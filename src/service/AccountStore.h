#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tez {

enum class IdentityKind { Anonymous, Email, Facebook };
// A device's secret is the proof that it has signed in to the profile before.
enum class TokenKind { Session, PasswordReset, Device };

// One way into a profile.
struct Identity {
  IdentityKind kind;
  // The hash of the anonymous id, the e-mail address or the Facebook user id.
  std::string name;
  std::string passwordHash;
  std::string profileId;

  bool operator==(const Identity&) const = default;
};

struct Profile {
  std::string name;
  int loginCount = 0;
};

struct StoredEntity {
  std::string id;
  std::string type;
  // A JSON object, which means nothing to the service.
  std::string data;
  std::int64_t version = 0;
  std::int64_t updatedAt = 0;
  // The ids that the last stores carried, oldest first. A store of an older client carries none.
  std::vector<std::string> storeIds;
};

// The tables of the service. Times are milliseconds since 1970. Tokens go in and out in clear and are stored hashed.
class AccountStore {
 public:
  explicit AccountStore(const std::filesystem::path& file);

  // Every use of the store is inside one of these. It returns what `work` returns, once that is on the disk; if
  // `work` throws, nothing has changed.
  template <class Work>
  auto Transact(Work work) {
    const std::scoped_lock lock(mutex);
    SQLite::Transaction transaction(database, SQLite::TransactionBehavior::IMMEDIATE);
    auto result = work();
    transaction.commit();
    return result;
  }

  std::string CreateProfile(const std::string& name);
  Profile ReadProfile(const std::string& profileId);
  void Rename(const std::string& profileId, const std::string& name);
  void CountLogin(const std::string& profileId);

  std::optional<Identity> FindIdentity(IdentityKind kind, const std::string& name);
  // The name of the profile's identity of that kind, if it has one.
  std::optional<std::string> IdentityName(const std::string& profileId, IdentityKind kind);
  void AddIdentity(const Identity& identity);
  void RemoveIdentity(const std::string& profileId, IdentityKind kind);
  void SetPasswordHash(const std::string& profileId, const std::string& hash);

  std::string IssueToken(TokenKind kind, const std::string& profileId, std::int64_t expiresAt);
  // The profile of a token that is still good.
  std::optional<std::string> FindToken(TokenKind kind, const std::string& token, std::int64_t now);
  void RevokeToken(const std::string& token);
  void RevokeAllTokens(const std::string& profileId);
  // Drops all but the `count` of that kind that expire last.
  void KeepNewestTokens(const std::string& profileId, TokenKind kind, int count);
  void DropExpiredTokens(std::int64_t now);

  // The profile of the account of that address when the secret is one of its devices'. Outside any transaction, on a
  // connection of its own, which waits for none (the database keeps a log ahead of its writes), so that it takes two
  // look-ups of an index. Throws when the database is busy.
  std::optional<std::string> DeviceAccount(const std::string& secret, const std::string& email, std::int64_t now);

  std::vector<StoredEntity> Entities(const std::string& profileId);
  void PutEntity(const std::string& profileId, const StoredEntity& entity);
  void DeleteEntity(const std::string& profileId, const std::string& entityId);

 private:
  const std::string databaseFile;
  std::mutex mutex;
  SQLite::Database database;
  std::mutex readerMutex;
  std::optional<SQLite::Database> reader;
};

}  // namespace tez
