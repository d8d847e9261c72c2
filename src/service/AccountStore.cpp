/*
 * Keeps profiles, the identities that lead into them, their tokens and their entities in one
 * SQLite database. The constructor creates the file if need be and brings its tables to the
 * current schema. After that the methods are single SQL statements on the shared connection,
 * taking no lock and opening no transaction themselves, so callers group them inside Transact.
 * DeviceAccount is the exception: it has its own read-only connection and mutex. Tokens are hashed
 * on the way in, both to store them and to look them up.
 */
#include "service/AccountStore.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/VariadicBind.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

#include "service/Crypto.h"

namespace tez {
namespace {

// Goes up together with the user_version at the end of kSchema and a new step in Upgrade.
constexpr int kSchemaVersion = 3;
constexpr int kBusyTimeoutMs = 5000;

constexpr const char* kSchema = R"sql(
  CREATE TABLE profiles (
    id          TEXT PRIMARY KEY,
    name        TEXT NOT NULL,
    login_count INTEGER NOT NULL DEFAULT 0
  );
  CREATE TABLE identities (
    kind          INTEGER NOT NULL,
    name          TEXT NOT NULL,
    password_hash TEXT NOT NULL,
    profile_id    TEXT NOT NULL REFERENCES profiles,
    PRIMARY KEY (kind, name),
    UNIQUE (profile_id, kind)
  );
  CREATE TABLE tokens (
    hash       TEXT PRIMARY KEY,
    kind       INTEGER NOT NULL,
    profile_id TEXT NOT NULL REFERENCES profiles,
    expires_at INTEGER NOT NULL
  );
  CREATE INDEX tokens_by_expiry ON tokens (expires_at);
  CREATE INDEX tokens_by_profile ON tokens (profile_id, kind, expires_at);
  CREATE TABLE entities (
    profile_id TEXT NOT NULL REFERENCES profiles,
    id         TEXT NOT NULL,
    type       TEXT NOT NULL,
    data       TEXT NOT NULL,
    version    INTEGER NOT NULL,
    updated_at INTEGER NOT NULL,
    store_ids  TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (profile_id, id)
  );
  PRAGMA user_version = 3;
)sql";

// The ids of an entity's last stores, as its clients named them, oldest first and apart by spaces.
std::string JoinIds(const std::vector<std::string>& ids) {
  // The separator goes before each id but the first: "ab" and "cd" give "ab cd". An id that held a
  // space would come back from SplitIds as two.
  std::string joined;
  for (const std::string& id : ids) joined += (joined.empty() ? "" : " ") + id;
  return joined;
}

std::vector<std::string> SplitIds(const std::string& joined) {
  std::vector<std::string> ids;
  for (std::size_t start = 0; start < joined.size();) {
    // After the last id find gives npos, which min turns into the end of the text. For "ab cd" the
    // ends are 2 and 5, then start is 6 and the loop stops. An empty column gives no ids.
    const std::size_t end = std::min(joined.find(' ', start), joined.size());
    if (end > start) ids.push_back(joined.substr(start, end - start));
    start = end + 1;
  }
  return ids;
}

// In the transaction that opens the store. Version 1 kept no ids of stores; the column is added unless it is there.
// Version 2 looked an account's tokens up by reading them all.
void Upgrade(SQLite::Database& database, int from) {
  // The steps are not exclusive: a database of version 1 goes through both, one of version 2 only
  // through the second.
  if (from < 2) {
    bool hasIds = false;
    // In the rows of table_info, column 1 is the name. SQLite has no IF NOT EXISTS for adding a
    // column, hence the look beforehand.
    SQLite::Statement columns(database, "PRAGMA table_info(entities)");
    while (columns.executeStep()) hasIds = hasIds || columns.getColumn(1).getString() == "store_ids";
    if (!hasIds) database.exec("ALTER TABLE entities ADD COLUMN store_ids TEXT NOT NULL DEFAULT ''");
  }
  if (from < 3) database.exec("CREATE INDEX IF NOT EXISTS tokens_by_profile ON tokens (profile_id, kind, expires_at)");
  database.exec("PRAGMA user_version = " + std::to_string(kSchemaVersion));
}

// SQLite gives its journal the permissions of the database.
std::string CreatePrivately(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  // An empty file is a valid database whose user_version is 0, which is what makes the constructor
  // run kSchema. A file that exists keeps the permissions it has.
  if (!std::filesystem::exists(file)) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), file);
    close(descriptor);
  }
  return file;
}

// Binds the values to the question marks from left to right and runs nothing: the caller still has
// to call exec or executeStep. SQLiteCpp copies bound strings, so a temporary such as a token's
// hash may be gone by then.
template <class... Values>
SQLite::Statement Query(SQLite::Database& database, const char* sql, const Values&... values) {
  SQLite::Statement statement(database, sql);
  SQLite::bind(statement, values...);
  return statement;
}

}  // namespace

AccountStore::AccountStore(const std::filesystem::path& file)
    : databaseFile(file), database(CreatePrivately(file), SQLite::OPEN_READWRITE, kBusyTimeoutMs) {
  // These come before the transaction because SQLite cannot switch to WAL inside one and ignores
  // foreign_keys there. Foreign keys are off in each new connection until asked for.
  database.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
  // The version is read under the write lock. If two processes open a new file at once, the second
  // waits, then finds the tables made and the version set.
  const int version = Transact([&] {
    const int found = database.execAndGet("PRAGMA user_version");
    if (found == 0) database.exec(kSchema);
    if (found > 0 && found < kSchemaVersion) Upgrade(database, found);
    return found;
  });
  // For such a version neither branch above ran, so the transaction wrote nothing.
  if (version > kSchemaVersion) throw std::runtime_error("it was written by a later version of Tezmind");
}

// Secret and address must lead to the same profile: the join drops a good secret of another
// account. Having its own mutex, it does not queue behind a running Transact.
std::optional<std::string> AccountStore::DeviceAccount(const std::string& secret, const std::string& email,
                                                       std::int64_t now) {
  const std::scoped_lock lock(readerMutex);
  // It waits for nothing: whoever asks is better told no at once, when the database is busy, than kept waiting.
  if (!reader) reader.emplace(databaseFile, SQLite::OPEN_READONLY, 0);
  auto row = Query(*reader,
                   "SELECT tokens.profile_id FROM tokens JOIN identities ON identities.profile_id = tokens.profile_id"
                   " WHERE tokens.hash = ? AND tokens.kind = ? AND tokens.expires_at > ?"
                   " AND identities.kind = ? AND identities.name = ?",
                   Crypto::HashToken(secret), int(TokenKind::Device), now, int(IdentityKind::Email), email);
  std::optional<std::string> profileId;
  if (row.executeStep()) profileId = row.getColumn(0).getString();
  row.reset();
  return profileId;
}

std::string AccountStore::CreateProfile(const std::string& name) {
  std::string id = Crypto::RandomHex(16);
  Query(database, "INSERT INTO profiles (id, name) VALUES (?, ?)", id, name).exec();
  return id;
}

Profile AccountStore::ReadProfile(const std::string& profileId) {
  auto row = Query(database, "SELECT name, login_count FROM profiles WHERE id = ?", profileId);
  row.executeStep();
  return {row.getColumn(0).getString(), row.getColumn(1).getInt()};
}

void AccountStore::Rename(const std::string& profileId, const std::string& name) {
  Query(database, "UPDATE profiles SET name = ? WHERE id = ?", name, profileId).exec();
}

void AccountStore::CountLogin(const std::string& profileId) {
  Query(database, "UPDATE profiles SET login_count = login_count + 1 WHERE id = ?", profileId).exec();
}

// Kind and name are the primary key, so there is one row at most. The comparison is exact, upper
// and lower case included.
std::optional<Identity> AccountStore::FindIdentity(IdentityKind kind, const std::string& name) {
  auto row =
      Query(database, "SELECT password_hash, profile_id FROM identities WHERE kind = ? AND name = ?", int(kind), name);
  if (!row.executeStep()) return std::nullopt;
  return Identity{kind, name, row.getColumn(0).getString(), row.getColumn(1).getString()};
}

std::optional<std::string> AccountStore::IdentityName(const std::string& profileId, IdentityKind kind) {
  auto row = Query(database, "SELECT name FROM identities WHERE profile_id = ? AND kind = ?", profileId, int(kind));
  if (!row.executeStep()) return std::nullopt;
  return row.getColumn(0).getString();
}

// The values follow the column order of the table. A name already taken, a second identity of the
// same kind or an unknown profile breaks a constraint and throws. Kinds are stored as the
// enumerator's number, Email as 1, so reordering IdentityKind would change what existing rows
// mean.
void AccountStore::AddIdentity(const Identity& identity) {
  Query(database, "INSERT INTO identities VALUES (?, ?, ?, ?)", int(identity.kind), identity.name,
        identity.passwordHash, identity.profileId)
      .exec();
}

void AccountStore::RemoveIdentity(const std::string& profileId, IdentityKind kind) {
  Query(database, "DELETE FROM identities WHERE profile_id = ? AND kind = ?", profileId, int(kind)).exec();
}

// Touches the e-mail identity alone; a profile without one is left unchanged, with no error.
void AccountStore::SetPasswordHash(const std::string& profileId, const std::string& hash) {
  Query(database, "UPDATE identities SET password_hash = ? WHERE profile_id = ? AND kind = ?", hash, profileId,
        int(IdentityKind::Email))
      .exec();
}

// The returned text is the only copy in clear, since the row holds just its hash.
std::string AccountStore::IssueToken(TokenKind kind, const std::string& profileId, std::int64_t expiresAt) {
  std::string token = Crypto::RandomHex(32);
  Query(database, "INSERT INTO tokens VALUES (?, ?, ?, ?)", Crypto::HashToken(token), int(kind), profileId, expiresAt)
      .exec();
  return token;
}

// A token that expires at 1000 is found at 999 but no longer at 1000, the moment from which
// DropExpiredTokens deletes it. The kind must match too, so a reset token does not pass for a
// session.
std::optional<std::string> AccountStore::FindToken(TokenKind kind, const std::string& token, std::int64_t now) {
  auto row = Query(database, "SELECT profile_id FROM tokens WHERE hash = ? AND kind = ? AND expires_at > ?",
                   Crypto::HashToken(token), int(kind), now);
  if (!row.executeStep()) return std::nullopt;
  return row.getColumn(0).getString();
}

void AccountStore::RevokeToken(const std::string& token) {
  Query(database, "DELETE FROM tokens WHERE hash = ?", Crypto::HashToken(token)).exec();
}

// Takes sessions, reset links and device secrets alike.
void AccountStore::RevokeAllTokens(const std::string& profileId) {
  Query(database, "DELETE FROM tokens WHERE profile_id = ?", profileId).exec();
}

// With a count of 2 and expiries 100, 200 and 300, the inner query picks 300 and 200, and 100 is
// deleted. A count of 0 deletes them all.
void AccountStore::KeepNewestTokens(const std::string& profileId, TokenKind kind, int count) {
  Query(database,
        "DELETE FROM tokens WHERE profile_id = ? AND kind = ? AND hash NOT IN (SELECT hash FROM tokens WHERE "
        "profile_id = ? AND kind = ? ORDER BY expires_at DESC LIMIT ?)",
        profileId, int(kind), profileId, int(kind), count)
      .exec();
}

void AccountStore::DropExpiredTokens(std::int64_t now) {
  Query(database, "DELETE FROM tokens WHERE expires_at <= ?", now).exec();
}

// Without ORDER BY the order of the entities is not fixed.
std::vector<StoredEntity> AccountStore::Entities(const std::string& profileId) {
  auto rows = Query(
      database, "SELECT id, type, data, version, updated_at, store_ids FROM entities WHERE profile_id = ?", profileId);
  std::vector<StoredEntity> entities;
  while (rows.executeStep()) {
    entities.push_back({rows.getColumn(0).getString(), rows.getColumn(1).getString(), rows.getColumn(2).getString(),
                        rows.getColumn(3).getInt64(), rows.getColumn(4).getInt64(),
                        SplitIds(rows.getColumn(5).getString())});
  }
  return entities;
}

// REPLACE drops an existing row and inserts a new one, so every column has to be given or it would
// fall back to its default. The version is stored as passed, without comparing it to the old one.
void AccountStore::PutEntity(const std::string& profileId, const StoredEntity& entity) {
  Query(database,
        "INSERT OR REPLACE INTO entities (profile_id, id, type, data, version, updated_at, store_ids)"
        " VALUES (?, ?, ?, ?, ?, ?, ?)",
        profileId, entity.id, entity.type, entity.data, entity.version, entity.updatedAt, JoinIds(entity.storeIds))
      .exec();
}

// The version and store ids go with the row, so nothing remembers that the entity existed.
void AccountStore::DeleteEntity(const std::string& profileId, const std::string& entityId) {
  Query(database, "DELETE FROM entities WHERE profile_id = ? AND id = ?", profileId, entityId).exec();
}

}  // namespace tez
