#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <poll.h>
#include <unistd.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <thread>

#include "RawClients.h"
#include "ServiceFixture.h"
#include "service/Crypto.h"
#include "service/Throttle.h"
#include "support/ConnectFrom.h"
#include "support/Loopback.h"

// What the service does for the owner of an account and for everyone else: the owner's devices first and never held
// back by others at their address, and what strangers cost kept small.
namespace tez {
namespace {

using namespace std::chrono_literals;
using enum Reason;
using nlohmann::json;

class FairServiceTest : public ServiceTest {
 protected:
  // Makes the account from 10.0.0.1 with a device that keeps a secret, and returns the secret.
  std::string OwnerWithDevice() {
    EXPECT_EQ(Call("authenticate/email",
                   {{"email", "ada@example.org"}, {"password", "right"}, {"forceCreate", true}, {"deviceSecret", ""}}),
              kOk);
    return reply["data"]["deviceSecret"];
  }
  Reason DeviceSignIn(const std::string& secret) {
    return Call("authenticate/email", {{"email", "ada@example.org"}, {"password", "right"}, {"deviceSecret", secret}});
  }
  Reason ResetMail(const std::string& email) { return Call("password/reset", {{"email", email}}); }

  // How many rows the table holds.
  int Rows(const std::string& table) const {
    SQLite::Database database((scratch.path / "accounts.db").string());
    return database.execAndGet("SELECT count(*) FROM " + table).getInt();
  }
};

// Each flood comes from the owner's own address (a NAT shared with strangers) and spends one of its sender's bounds.
TEST_F(FairServiceTest, OthersFailuresAtTheOwnersAddressDoNotHoldItsDeviceBack) {
  const std::string secret = OwnerWithDevice();
  for (int i = 0; i < 3; ++i) ASSERT_EQ(LogIn(fmt::format("other{}@example.org", i), "theirs", true), kOk);
  const struct {
    const char* flood;
    std::function<Reason(int)> attempt;
    int count;
    Reason each;
  } floods[] = {
      {"sign-ins to no account", [&](int i) { return LogIn(fmt::format("nobody{}@example.org", i), "p"); }, 30,
       ProfileNotFound},
      {"reset mails to no account", [&](int i) { return ResetMail(fmt::format("nobody{}@example.org", i)); }, 30,
       EmailNotRegistered},
      {"wrong passwords to other accounts",
       [&](int i) { return LogIn(fmt::format("other{}@example.org", i % 3), "guess"); }, 30, InvalidPassword},
      {"wrong passwords to the owner's account", [&](int) { return LogIn("ada@example.org", "guess"); }, 10,
       InvalidPassword},
      {"reset links that do not work",
       [&](int i) {
         return Call("password/set", {{"token", fmt::format("made-up{}", i)}, {"password", "p"}});
       },
       30, InvalidResetLink},
  };
  int address = 0;
  for (const auto& [flood, attempt, count, each] : floods) {
    peer = fmt::format("10.0.5.{}", ++address);
    for (int i = 0; i < count; ++i) ASSERT_EQ(attempt(i), each) << flood << " " << i;
    EXPECT_EQ(attempt(count), TooManyAttempts) << flood << ": the sender is bound";
    EXPECT_EQ(LogIn("ada@example.org", "right"), TooManyAttempts) << flood << ": and so is a device without a secret";
    EXPECT_EQ(DeviceSignIn(std::string(64, '0')), TooManyAttempts) << flood << ": and one with a made-up secret";
    EXPECT_EQ(DeviceSignIn(secret), kOk) << flood << ": but not the owner's device";
  }
}

// An address that has no account costs its sender as much in a reset mail as in a sign-in, so that addresses cannot be
// listed either way; once the bound is spent the sender learns nothing of any address.
TEST_F(FairServiceTest, AddressesWithoutAnAccountCannotBeListedByResetMails) {
  ASSERT_EQ(LogIn("ada@example.org", "right", true), kOk);
  peer = "10.0.6.1";
  for (int i = 0; i < 15; ++i) ASSERT_EQ(ResetMail(fmt::format("nobody{}@example.org", i)), EmailNotRegistered);
  for (int i = 15; i < 30; ++i) ASSERT_EQ(LogIn(fmt::format("nobody{}@example.org", i), "p"), ProfileNotFound);
  EXPECT_EQ(ResetMail("nobody@example.org"), TooManyAttempts);
  EXPECT_EQ(ResetMail("ada@example.org"), TooManyAttempts) << "whether the address has an account or not";
  EXPECT_EQ(reply["retry_after"], 900);
  peer = "10.0.6.2";
  EXPECT_EQ(ResetMail("ada@example.org"), kOk) << "another sender";
  peer = "10.0.6.1";
  now += 15min;
  EXPECT_EQ(ResetMail("nobody@example.org"), EmailNotRegistered);
}

// Each route that could tell whether an address has an account, probed by one sender with pairs of addresses, one
// with an account and one without: a pair whose answers differ tells both apart. The first pair shows what the route
// says to a player; in a quarter of an hour no route tells more addresses apart than the sender's bound of 30.
TEST(ListingTest, NoRouteTellsMoreAddressesApartThanTheSendersBound) {
  constexpr int kPairs = 32;
  const ScratchDirectory scratch;
  AccountService service({.directory = scratch.path,
                          .now = [] { return Sandbox::kStart; },
                          .mailResetLink = [](const std::string&, const std::string&) {},
                          .signUpsPerAddress = 10});
  const auto call = [&](const std::string& sender, const std::string& operation, const json& arguments,
                        const std::string& session = "") {
    return json::parse(service.Handle({operation, arguments.dump(), session, sender}).body);
  };
  const auto reason = [](const json& reply) { return reply.value("reason_code", kOk); };
  const auto known = [](int i) { return fmt::format("known{}@example.org", i); };
  const auto unknown = [](int i) { return fmt::format("unknown{}@example.org", i); };
  for (int i = 0; i < kPairs; ++i) {
    const json theirs = {{"email", known(i)}, {"password", "theirs"}, {"forceCreate", true}};
    ASSERT_EQ(reason(call(fmt::format("10.1.0.{}", i / 8 + 1), "authenticate/email", theirs)), kOk) << i;
  }
  const auto signUp = [&](const std::string& sender, const std::string& email) {
    return call(sender, "authenticate/email", {{"email", email}, {"password", "mine"}, {"forceCreate", true}});
  };
  const auto anonymous = [&](const std::string& sender, char id) {
    return call(sender, "authenticate/anonymous", {{"anonymousId", std::string(32, id)}, {"forceCreate", true}});
  };
  const auto attach = [&](const std::string& sender, const std::string& email, const std::string& session) {
    return reason(call(sender, "attach/email", {{"email", email}, {"password", "guess"}}, session));
  };
  std::string session;
  char nextAnonymous = 'a';
  const struct {
    const char* route;
    std::function<void(const std::string& sender)> prepare;
    std::function<Reason(const std::string& sender, const std::string& email)> probe;
    std::pair<Reason, Reason> first;
  } routes[] = {
      {"a sign-in",
       [](const std::string&) {},
       [&](const std::string& sender, const std::string& email) {
         return reason(call(sender, "authenticate/email", {{"email", email}, {"password", "guess"}}));
       },
       {InvalidPassword, ProfileNotFound}},
      {"a reset mail",
       [](const std::string&) {},
       [&](const std::string& sender, const std::string& email) {
         return reason(call(sender, "password/reset", {{"email", email}}));
       },
       {kOk, EmailNotRegistered}},
      {"a sign-up once the sender's are spent",
       [&](const std::string& sender) {
         for (int i = 0; i < 10; ++i) ASSERT_EQ(reason(signUp(sender, fmt::format("mine{}@example.org", i))), kOk);
       },
       [&](const std::string& sender, const std::string& email) {
         return reason(
             call(sender, "authenticate/email", {{"email", email}, {"password", "guess"}, {"forceCreate", true}}));
       },
       {TooManyAttempts, TooManyAttempts}},
      {"attaching from an e-mail session",
       [&](const std::string& sender) { session = signUp(sender, "own@example.org")["data"]["sessionId"]; },
       [&](const std::string& sender, const std::string& email) { return attach(sender, email, session); },
       {DuplicateIdentityType, DuplicateIdentityType}},
      {"attaching from anonymous sessions, a new one for each address attached",
       [&](const std::string& sender) { session = anonymous(sender, nextAnonymous++)["data"]["sessionId"]; },
       [&](const std::string& sender, const std::string& email) {
         const Reason answer = attach(sender, email, session);
         if (answer == kOk) {
           if (const json fresh = anonymous(sender, nextAnonymous++); reason(fresh) == kOk) {
             session = fresh["data"]["sessionId"];
           }
         }
         return answer;
       },
       {IdentityOfAnotherProfile, kOk}},
  };
  int route = 0;
  for (const auto& [name, prepare, probe, first] : routes) {
    const std::string sender = fmt::format("10.2.0.{}", ++route);
    prepare(sender);
    int toldApart = 0;
    for (int i = 0; i < kPairs; ++i) {
      const std::pair answers(probe(sender, known(i)), probe(sender, unknown(i)));
      if (i == 0) {
        EXPECT_EQ(answers, first) << name;
      }
      if (answers.first != answers.second) toldApart += 2;
    }
    EXPECT_LE(toldApart, 30) << name;
  }
}

TEST_F(FairServiceTest, AnAccountKeepsItsNewestSessionsAndExpiredTokensGo) {
  std::vector<std::string> sessions;
  for (int i = 0; i < 70; ++i) sessions.push_back(NewSession('a'));
  for (int i = 0; i < 70; ++i) {
    EXPECT_EQ(Call("user/state", json::object(), sessions[i]), i < 6 ? NoSession : kOk) << "session " << i;
  }
  EXPECT_EQ(Rows("tokens"), 64);
  now += 25h;
  NewSession('b');
  EXPECT_EQ(Rows("tokens"), 1) << "the expired ones are gone";
}

TEST(AnonymousSignInTest, OneSenderOpensSoManySessionsInAQuarterOfAnHour) {
  const ScratchDirectory scratch;
  auto now = Sandbox::kStart;
  AccountService service({.directory = scratch.path, .now = [&] { return now; }, .anonymousSignInsPerAddress = 5});
  const auto signIn = [&](const std::string& sender, char id) {
    const json arguments = {{"anonymousId", std::string(32, id)}, {"forceCreate", true}};
    return json::parse(service.Handle({"authenticate/anonymous", arguments.dump(), "", sender}).body)
        .value("reason_code", 0);
  };
  for (int i = 0; i < 5; ++i) ASSERT_EQ(signIn("10.0.0.1", 'a'), 0) << i;
  EXPECT_EQ(signIn("10.0.0.1", 'a'), int(TooManyAttempts));
  EXPECT_EQ(signIn("10.0.0.1", 'b'), int(TooManyAttempts)) << "to any account";
  EXPECT_EQ(signIn("10.0.0.2", 'a'), 0) << "another sender";
  now += 15min;
  EXPECT_EQ(signIn("10.0.0.1", 'a'), 0);
}

// The tokens of an account are found by their index, however many others there are, in a new database and in one of
// the former version, which gains the index in place.
TEST(TokenIndexTest, AnAccountsTokensAreFoundByTheirIndexInANewDatabaseAndAnUpgradedOne) {
  for (const bool former : {false, true}) {
    const ScratchDirectory scratch;
    const auto file = (scratch.path / "accounts.db").string();
    if (former) FormerDatabase(file, 2);
    { AccountService service({.directory = scratch.path}); }
    SQLite::Database database(file);
    EXPECT_EQ(database.execAndGet("PRAGMA user_version").getInt(), 3) << former;
    SQLite::Statement plan(database,
                           "EXPLAIN QUERY PLAN SELECT hash FROM tokens WHERE profile_id = 'p' AND kind = 2 "
                           "ORDER BY expires_at DESC LIMIT 16");
    std::string steps;
    while (plan.executeStep()) steps += plan.getColumn(3).getString() + "\n";
    EXPECT_THAT(steps, testing::HasSubstr("INDEX tokens_by_profile (profile_id=? AND kind=?)")) << former;
    EXPECT_THAT(steps, testing::Not(testing::HasSubstr("TEMP B-TREE"))) << former;
  }
}

// A key that never failed is not kept, and those that failed are forgotten in the order in which their quarters end,
// while the bound holds within each.
TEST(ThrottleTest, KeepsOnlyTheKeysThatFailedAndForgetsEachAsItsQuarterEnds) {
  Throttle throttle(3);
  const auto start = Sandbox::kStart;
  for (int i = 0; i < 10'000; ++i) {
    Throttle::Attempt attempt = throttle.Begin(fmt::format("right {}", i), start);
  }
  EXPECT_EQ(throttle.Size(), 0U) << "right attempts leave nothing";
  // Within a quarter of an hour of each other.
  for (int i = 0; i < 1'000; ++i) {
    const auto at = start + i * 500ms;
    throttle.Begin(fmt::format("wrong {}", i), at).Failed();
    if (i % 100 == 0) {
      for (int more = 0; more < 2; ++more) throttle.Begin(fmt::format("wrong {}", i), at).Failed();
    }
  }
  EXPECT_EQ(throttle.Size(), 1'000U);
  EXPECT_THROW(throttle.Count("wrong 500", start + 15min + 249'500ms), Refusal);
  EXPECT_EQ(throttle.Size(), 500U) << "the first 500 quarters have ended";
  EXPECT_NO_THROW(throttle.Count("wrong 500", start + 15min + 250s)) << "its own has too";
  EXPECT_NO_THROW(throttle.Count("wrong 0", start + 15min + 499'500ms));
  EXPECT_EQ(throttle.Size(), 2U);
}

// Hashes are in the common text of Argon2id, so that those stored before still open their accounts, and each thread
// keeps its hashing memory mapped from one hash to the next until it gives it back.
TEST(PasswordHashTest, HashesAreArgon2idTextsAndEachThreadKeepsItsMemory) {
  // Written by the former version.
  const std::string stored =
      "$argon2id$v=19$m=19456,t=2,p=1$OjdKfqeH/YrlCiaq1OeT2Q$2fHD/UUZ9oa/9XZVoX9G+eDQvrb9TAyJfgq/onTz3KI";
  EXPECT_TRUE(Crypto::VerifyPassword(stored, "pw"));
  for (const std::string& wrong : {std::string("px"), std::string("pw "), std::string()}) {
    EXPECT_FALSE(Crypto::VerifyPassword(stored, wrong)) << wrong;
  }
  for (const std::string& broken : {std::string(), std::string("$argon2id$v=19$m=19456,t=2,p=1$OjdKfqeH/YrlCiaq1OeT2Q"),
                                    std::string("$argon2i$v=19$m=19456,t=2,p=1$OjdKfqeH/YrlCiaq1OeT2Q$2fHD"),
                                    std::string("$argon2id$v=19$m=99999999,t=2,p=1$OjdKfqeH/YrlCiaq1OeT2Q$2fHD"),
                                    std::string("$argon2id$v=19$m=19456,t=2,p=1$!!!$2fHD")}) {
    EXPECT_FALSE(Crypto::VerifyPassword(broken, "pw")) << broken;
  }

  // The anonymous mappings of the size of one hash's memory, by their start.
  const auto mappings = [] {
    std::set<std::uintptr_t> found;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
      std::uintptr_t begin = 0, end = 0;
      char access[5] = {};
      if (std::sscanf(line.c_str(), "%lx-%lx %4s", &begin, &end, access) == 3 &&
          end - begin == std::uintptr_t{19} << 20 && std::string_view(access) == "rw-p") {
        found.insert(begin);
      }
    }
    return found;
  };
  std::jthread([&] {
    const auto before = mappings();
    const std::string hash = Crypto::HashPassword("correct horse");
    EXPECT_TRUE(std::regex_match(
        hash, std::regex(R"(\$argon2id\$v=19\$m=19456,t=2,p=1\$[A-Za-z0-9+/]{22}\$[A-Za-z0-9+/]{43})")))
        << hash;
    const auto kept = mappings();
    EXPECT_EQ(kept.size(), before.size() + 1) << "the hash's memory stays";
    EXPECT_TRUE(Crypto::VerifyPassword(hash, "correct horse"));
    EXPECT_FALSE(Crypto::VerifyPassword(hash, "correct horsE"));
    EXPECT_EQ(mappings(), kept) << "and serves the next hashes";
    Crypto::ReleaseHashMemory();
    EXPECT_EQ(mappings(), before) << "until it is given back";
  }).join();
}

// The real server with one worker for strangers, and a backlog of sign-ins from many senders, one each, that it has
// read whole: what is answered while a request of each kind is served.
class FairServerTest : public testing::Test {
 protected:
  static constexpr int kBacklog = 24;

  void SetUp() override {
    ASSERT_TRUE(server.Start({"--workers", "1"})) << server.Log();
    port = std::stoi(server.url.substr(server.url.rfind(':') + 1));
    const json owner =
        Post("authenticate/email",
             {{"email", "ada@example.org"}, {"password", "right"}, {"forceCreate", true}, {"deviceSecret", ""}});
    deviceSecret = owner["data"]["deviceSecret"];
    session = owner["data"]["sessionId"];
    // The device has signed in with its secret before.
    ASSERT_EQ(Post("authenticate/email",
                   {{"email", "ada@example.org"}, {"password", "right"}, {"deviceSecret", deviceSecret}})["status"],
              200);
    ASSERT_EQ(
        Post("authenticate/email", {{"email", "bob@example.org"}, {"password", "p"}, {"forceCreate", true}})["status"],
        200);
  }

  json Post(const std::string& operation, const json& body, const std::string& bearer = "",
            std::chrono::seconds patience = 60s) const {
    httplib::Client player(server.url);
    player.set_read_timeout(patience);
    const auto answer =
        player.Post("/v1/" + operation, {{"Authorization", "Bearer " + bearer}}, body.dump(), "application/json");
    return answer ? json::parse(answer->body) : json();
  }

  // Posts the request while the backlog waits, and says how many of the backlog were answered meanwhile, and how many
  // were left.
  std::pair<int, int> AnsweredWhile(const std::string& operation, const json& body, const std::string& bearer = "") {
    std::vector<int> backlog;
    for (int i = 0; i < kBacklog; ++i) {
      backlog.push_back(ConnectFrom(fmt::format("127.0.8.{}", i + 1).c_str(), port));
      const std::string text = json{{"email", "bob@example.org"}, {"password", "p"}}.dump();
      const std::string request = fmt::format(
          "POST /v1/authenticate/email HTTP/1.1\r\nHost: tezmind\r\nContent-Length: {}\r\n\r\n{}", text.size(), text);
      EXPECT_EQ(send(backlog.back(), request.data(), request.size(), MSG_NOSIGNAL), std::ssize(request));
    }
    std::this_thread::sleep_for(100ms);
    const auto answered = [&] {
      int count = 0;
      for (const int socket : backlog) {
        pollfd watched{.fd = socket, .events = POLLIN};
        count += poll(&watched, 1, 0);
      }
      return count;
    };
    const int atStart = answered();
    const json reply = Post(operation, body, bearer);
    EXPECT_EQ(reply["status"], 200) << operation << reply;
    const int meanwhile = answered() - atStart;
    for (const int socket : backlog) {
      pollfd watched{.fd = socket, .events = POLLIN};
      EXPECT_EQ(poll(&watched, 1, 60'000), 1) << "every sign-in of the backlog is answered";
      close(socket);
    }
    return {meanwhile, kBacklog - atStart};
  }

  ScratchDirectory scratch;
  ServerProcess server{scratch.path / "server"};
  int port = 0;
  std::string deviceSecret;
  std::string session;
};

TEST_F(FairServerTest, TheOwnersDeviceAndAnyLiveSessionGoAheadOfManySendersHashes) {
  const json device = {{"email", "ada@example.org"}, {"password", "right"}, {"deviceSecret", deviceSecret}};
  const json store = {{"entityId", "e1"}, {"entityType", "T"}, {"version", 0}, {"data", {{"k", "v"}}}};
  const struct {
    const char* request;
    std::string operation;
    json body;
    std::string bearer;
  } ahead[] = {
      {"the owner's device", "authenticate/email", device, ""},
      {"a store with a live session", "entity/store", store, session},
      {"a read with a live session", "user/state", json::object(), session},
  };
  for (const auto& [request, operation, body, bearer] : ahead) {
    const auto [meanwhile, left] = AnsweredWhile(operation, body, bearer);
    // In its turn it would have waited for them all; ahead of them, for the hash under way and the few that the
    // stranger's worker finishes meanwhile on a machine that runs other work too.
    EXPECT_LE(meanwhile, left / 3) << request << " of the " << left << " sign-ins still waiting";
    EXPECT_GE(left, kBacklog / 2) << request << ": the backlog was still there";
  }
}

// One account's devices that sign in over 32 connections from one sender as fast as they are answered hold no more
// than the account's share of the owners' lane, and wait among the strangers past it: a stranger, and another
// owner's device, are answered after little more than the hashes under way.
TEST_F(FairServerTest, OneAccountsFloodOfDeviceSignInsShutsNobodyElseOut) {
  // Sign-ins from each of the flood's connections.
  constexpr int kEach = 20;
  const json other =
      Post("authenticate/email",
           {{"email", "dan@example.org"}, {"password", "his"}, {"forceCreate", true}, {"deviceSecret", ""}});
  const std::string otherSecret = other["data"]["deviceSecret"];
  const std::string text =
      json{{"email", "ada@example.org"}, {"password", "right"}, {"deviceSecret", deviceSecret}}.dump();
  const std::string signIn = fmt::format(
      "POST /v1/authenticate/email HTTP/1.1\r\nHost: tezmind\r\nContent-Length: {}\r\n\r\n{}", text.size(), text);
  std::vector<int> sent(32);
  const RequestLoops flood(port, std::vector<std::string>(sent.size(), "127.0.9.1"),
                           [&](std::size_t i) { return sent[i]++ < kEach ? signIn : std::string(); });
  // Past the account's first burst.
  for (const auto giveUp = std::chrono::steady_clock::now() + 60s;
       flood.Answers() < 16 && std::chrono::steady_clock::now() < giveUp;) {
    std::this_thread::sleep_for(10ms);
  }
  ASSERT_GE(flood.Answers(), 16) << "the flood is served";
  const struct {
    const char* request;
    json body;
  } beside[] = {
      {"a stranger's sign-up", {{"email", "carol@example.org"}, {"password", "p"}, {"forceCreate", true}}},
      {"a stranger's sign-in", {{"email", "bob@example.org"}, {"password", "p"}}},
      {"another owner's device", {{"email", "dan@example.org"}, {"password", "his"}, {"deviceSecret", otherSecret}}},
  };
  for (const auto& [request, body] : beside) {
    EXPECT_EQ(Post("authenticate/email", body, "", 30s)["status"], 200) << request;
    // Behind the flood it would have waited for all of it; ahead of it, for the hashes under way and little more.
    EXPECT_LT(flood.Answers(), std::ssize(sent) * kEach / 2) << request;
  }
}

// A secret that is not the account's costs a look-up, and its sign-in waits among the strangers', password right.
TEST_F(FairServerTest, AMadeUpDeviceSecretWaitsItsTurnAmongTheStrangers) {
  const auto [meanwhile, left] =
      AnsweredWhile("authenticate/email",
                    {{"email", "ada@example.org"}, {"password", "right"}, {"deviceSecret", std::string(64, '0')}});
  EXPECT_GE(meanwhile, left - 2) << "of the " << left << " sign-ins still waiting";
}

}  // namespace
}  // namespace tez
