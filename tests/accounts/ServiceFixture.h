#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <string>

#include <SQLiteCpp/Database.h>

#include <filesystem>

#include "service/AccountService.h"
#include "support/Sandbox.h"

namespace tez {

inline constexpr auto kOk = Reason{};

// A reason as its code, in a failure's message.
inline void PrintTo(Reason reason, std::ostream* out) { *out << static_cast<int>(reason); }

// The accounts' database as a former version of the service left it, empty, in schema 1 or 2.
inline SQLite::Database FormerDatabase(const std::filesystem::path& file, int version) {
  SQLite::Database database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  database.exec(R"sql(
    CREATE TABLE profiles (id TEXT PRIMARY KEY, name TEXT NOT NULL, login_count INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE identities (kind INTEGER NOT NULL, name TEXT NOT NULL, password_hash TEXT NOT NULL,
                             profile_id TEXT NOT NULL REFERENCES profiles, PRIMARY KEY (kind, name),
                             UNIQUE (profile_id, kind));
    CREATE TABLE tokens (hash TEXT PRIMARY KEY, kind INTEGER NOT NULL, profile_id TEXT NOT NULL REFERENCES profiles,
                         expires_at INTEGER NOT NULL);
    CREATE INDEX tokens_by_expiry ON tokens (expires_at);
    CREATE TABLE entities (profile_id TEXT NOT NULL REFERENCES profiles, id TEXT NOT NULL, type TEXT NOT NULL,
                           data TEXT NOT NULL, version INTEGER NOT NULL, updated_at INTEGER NOT NULL,
                           PRIMARY KEY (profile_id, id));
  )sql");
  if (version >= 2) database.exec("ALTER TABLE entities ADD COLUMN store_ids TEXT NOT NULL DEFAULT ''");
  database.exec("PRAGMA user_version = " + std::to_string(version));
  return database;
}

// One service in a scratch directory, on a clock of the test's own, called as the server calls it.
class ServiceTest : public testing::Test {
 protected:
  using json = nlohmann::json;

  // Leaves the reply in `reply`.
  Reason Send(const ServiceRequest& request) {
    const ServiceReply answer = service.Handle(request);
    reply = json::parse(answer.body);
    EXPECT_EQ(reply["status"], answer.status);
    return reply.value("reason_code", kOk);
  }
  Reason Call(const std::string& operation, const json& arguments = json::object(), const std::string& session = "") {
    return Send({operation, arguments.dump(), session, peer});
  }
  Reason LogIn(const std::string& email, const std::string& password, bool create = false) {
    return Call("authenticate/email", {{"email", email}, {"password", password}, {"forceCreate", create}});
  }
  std::string NewSession(char name) {
    EXPECT_EQ(Call("authenticate/anonymous", {{"anonymousId", std::string(32, name)}, {"forceCreate", true}}), kOk);
    return reply["data"]["sessionId"];
  }
  Reason Store(const std::string& session, int version, const std::string& text, const std::string& storeId = "") {
    json arguments = {{"entityId", "e1"}, {"entityType", "T"}, {"version", version}, {"data", {{"k", text}}}};
    if (!storeId.empty()) arguments["storeId"] = storeId;
    return Call("entity/store", arguments, session);
  }
  // The ids of the last stores of the account's one entity, as its state gives them.
  json StoreIds(const std::string& session) {
    EXPECT_EQ(Call("user/state", json::object(), session), kOk);
    return reply["data"]["entities"].at(0)["storeIds"];
  }
  // What the account's entities hold, joined.
  std::string Stored(const std::string& session) {
    EXPECT_EQ(Call("user/state", json::object(), session), kOk);
    std::string texts;
    for (const json& entity : reply["data"]["entities"]) texts += entity["data"]["k"];
    return texts;
  }

  ScratchDirectory scratch;
  std::chrono::system_clock::time_point now = Sandbox::kStart;
  std::string peer = "10.0.0.1";
  std::string mailedToken;
  AccountService service{{
      .directory = scratch.path,
      .now = [this] { return now; },
      .mailResetLink = [this](const std::string&, const std::string& token) { mailedToken = token; },
  }};
  json reply;
};

}  // namespace tez
