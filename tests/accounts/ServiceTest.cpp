/*
 * Drives an AccountService, mostly through its Handle entry, with JSON requests, and checks the
 * reasons, versions and stored entities that come back. Tests on the fixture send through its
 * helpers, which overwrite one shared `reply`, so a value needed later is copied out before the
 * next call. Time passes only when a test moves `now`, which makes limits and expiries exact to
 * the minute. Tests that send from several threads call Handle directly and parse the answer
 * locally, because `reply` cannot be shared between them. The remaining tests build their own
 * service, or check the sender and JSON value rules by themselves.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdio>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include "ServiceFixture.h"
#include "service/AccountService.h"
#include "service/Crypto.h"
#include "service/JsonShape.h"

namespace tez {
namespace {

using namespace std::chrono_literals;
using enum Reason;
using nlohmann::json;
using testing::HasSubstr;

// The version sent is the one the client last saw. The first store takes the entity from 0 to 1,
// and the identical one, again with 0, still succeeds. "second" takes it to 2, so a store of other
// data or a delete that names 1 is refused, and the delete that names 2 goes through.
TEST_F(ServiceTest, ARequestSentTwiceWorksOnceAndAStaleOneNotAtAll) {
  const std::string session = NewSession('a');
  EXPECT_EQ(Store(session, 0, "first"), kOk);
  EXPECT_EQ(Store(session, 0, "first"), kOk);
  // The same anonymous id leads to the same profile even with forceCreate set, so this new session
  // sees what the first one stored.
  EXPECT_EQ(Stored(NewSession('a')), "first");

  EXPECT_EQ(Store(session, 1, "second"), kOk);
  EXPECT_EQ(Store(session, 1, "stale"), EntityChanged);
  EXPECT_EQ(Call("entity/delete", {{"entityId", "e1"}, {"version", 1}}, session), EntityChanged);
  EXPECT_EQ(Stored(session), "second");
  EXPECT_EQ(Call("entity/delete", {{"entityId", "e1"}, {"version", 2}}, session), kOk);
  EXPECT_EQ(Stored(session), "");
}

// A store may carry an id, and the entity keeps those of its last 32 stores, which no client's data can drop.
TEST_F(ServiceTest, AnEntityKeepsTheIdsOfItsLastStoresAndAStoreWithoutOneWorksAsBefore) {
  const std::string session = NewSession('a');
  // Sixteen lower-case hex digits and the terminating null fill the 17 characters: store 0 gives
  // 00000000000000a0, store 39 gives 00000000000000c7.
  const auto id = [](int store) {
    char text[17];
    std::snprintf(text, sizeof text, "%016x", 0xa0 + store);
    return std::string(text);
  };
  json expected = json::array();
  for (int store = 0; store < 40; ++store) {
    ASSERT_EQ(Store(session, store, "text " + std::to_string(store), id(store)), kOk);
    expected.push_back(id(store));
  }
  // Of the 40 ids the first 8 have been pushed out, which leaves 32, from store 8 (...a8) to store
  // 39 (...c7), oldest first.
  expected.erase(expected.begin(), expected.begin() + 8);
  // These two lines read the answer of the last store itself. They must come before StoreIds,
  // which replaces `reply` with the account's state.
  EXPECT_EQ(reply["data"]["storeIds"], expected);
  EXPECT_EQ(reply["data"]["version"], 40);
  EXPECT_EQ(StoreIds(session), expected);

  // Sent again, the last store changes nothing.
  ASSERT_EQ(Store(session, 39, "text 39", id(39)), kOk);
  EXPECT_EQ(reply["data"]["version"], 40);
  EXPECT_EQ(StoreIds(session), expected);

  // An older client's store names none, and leaves the others' in place.
  ASSERT_EQ(Store(session, 40, "from an older client"), kOk);
  // The version rises although the list of ids stays as it was: the two are kept independently.
  EXPECT_EQ(reply["data"]["version"], 41);
  EXPECT_EQ(StoreIds(session), expected);
  EXPECT_EQ(Stored(session), "from an older client");
  // A stale store notes nothing.
  EXPECT_EQ(Store(session, 40, "stale", id(41)), EntityChanged);
  // The id of store 41 must not appear, or a client would take its refused store for one that went
  // through.
  EXPECT_EQ(StoreIds(session), expected);
}

// A database of the version that kept no ids of stores is upgraded where it lies, and loses nothing.
TEST(ServiceDatabaseTest, ADatabaseOfTheFormerVersionIsUpgradedAndKeepsItsEntities) {
  const ScratchDirectory scratch;
  {
    // The inner block closes this connection before the service opens the same file.
    SQLite::Database database = FormerDatabase(scratch.path / "accounts.db", 1);
    database.exec(R"sql(
      INSERT INTO profiles VALUES ('p1', 'Ada', 3);
      INSERT INTO entities VALUES ('p1', 'e1', 'T', '{"k":"from before"}', 7, 1000);
    )sql");
    // The table holds the hash of a token, not the token, so the plain text "old session" works as
    // a session below only if the service hashes it the same way. The expiry has to lie after
    // Sandbox::kStart.
    SQLite::Statement token(database, "INSERT INTO tokens VALUES (?, 0, 'p1', 9000000000000)");
    token.bind(1, Crypto::HashToken("old session"));
    token.exec();
  }
  // The first opening upgrades the file and stores once, taking the entity from version 7 to 8.
  // The second finds a file already upgraded and must read back the new text, version and id,
  // which shows that opening it again neither repeats the upgrade nor resets the column of ids.
  for (int opening = 0; opening < 2; ++opening) {
    AccountService service({.directory = scratch.path, .now = [] { return Sandbox::kStart; }});
    const auto call = [&](const std::string& operation, const json& arguments) {
      const json reply = json::parse(service.Handle({operation, arguments.dump(), "old session", ""}).body);
      EXPECT_EQ(reply["status"], 200) << reply;
      return reply["data"];
    };
    const json entity = call("user/state", json::object())["entities"].at(0);
    EXPECT_EQ(entity["data"]["k"], opening == 0 ? "from before" : "after");
    EXPECT_EQ(entity["version"], opening == 0 ? 7 : 8);
    EXPECT_EQ(entity["storeIds"], opening == 0 ? json::array() : json::array({"00000000000000a1"}));
    if (opening == 0) {
      const json stored = call("entity/store", {{"entityId", "e1"},
                                                {"entityType", "T"},
                                                {"version", 7},
                                                {"data", {{"k", "after"}}},
                                                {"storeId", "00000000000000a1"}});
      EXPECT_EQ(stored["storeIds"], json::array({"00000000000000a1"}));
    }
  }
  // The service of the last round is gone by now, so this reads what it left on disk. The file
  // started with user_version 1.
  SQLite::Database database((scratch.path / "accounts.db").string());
  EXPECT_EQ(database.execAndGet("PRAGMA user_version").getInt(), 3);
}

// Two sessions of one profile are independent: logging out of the first leaves the second open.
// The second is used at 23 hours and refused at exactly 24, so use does not prolong a session.
TEST_F(ServiceTest, ASessionEndsWithALogoutOrADay) {
  const std::string first = NewSession('a');
  const std::string second = NewSession('a');
  EXPECT_EQ(Call("user/logout", json::object(), first), kOk);
  EXPECT_EQ(Store(first, 0, "x"), NoSession);
  now += 23h;
  EXPECT_EQ(Store(second, 0, "x"), kOk);
  now += 1h;
  EXPECT_EQ(Store(second, 1, "y"), NoSession);
}

TEST_F(ServiceTest, AProfileIdAloneOpensNothing) {
  NewSession('a');
  // Copied out now, since the next call overwrites `reply`.
  const json profileId = reply["data"]["profileId"];
  const json stranger = std::string(32, 'b');
  EXPECT_EQ(
      Call("authenticate/anonymous", {{"anonymousId", stranger}, {"profileId", profileId}, {"forceCreate", true}}),
      ProfileNotFound);
  // Still not found, which also shows that the refused call above made no profile for the stranger
  // despite its forceCreate.
  EXPECT_EQ(Call("authenticate/anonymous", {{"anonymousId", stranger}}), ProfileNotFound);
}

TEST_F(ServiceTest, AnAddressIsAttachedToOneProfileAndAProfileHasOne) {
  // The quotes, the semicolon and the dashes mean something in SQL, and the double quote in JSON
  // too. The calls below find this address again only if it is handled as plain data all the way.
  const json ada = {{"email", "o'brien\";--@example.org"}, {"password", "p"}};
  const std::string session = NewSession('a');
  ASSERT_EQ(Store(session, 0, "mine"), kOk);
  EXPECT_EQ(Call("attach/email", ada), NoSession);
  EXPECT_EQ(Call("attach/email", ada, session), kOk);
  EXPECT_EQ(Call("attach/email", ada, session), kOk);
  EXPECT_EQ(reply["data"]["entities"].size(), 1U);
  EXPECT_EQ(Call("attach/email", {{"email", "other@example.org"}, {"password", "p"}}, session), DuplicateIdentityType);
  EXPECT_EQ(Call("attach/email", ada, NewSession('b')), IdentityOfAnotherProfile);
  // With forceCreate set, an address that exists is still a log-in, so the wrong password is
  // refused rather than a second account made.
  EXPECT_EQ(LogIn(ada["email"], "a guess", true), InvalidPassword);
}

// Twelve right log-ins exceed the bound of ten and use up none of it; only wrong passwords count.
// The ten wrong ones are sent in capitals and still count against the same account. After them
// even the right password is refused from this peer, while another peer gets in at once, and 15
// minutes later the first one does too.
TEST_F(ServiceTest, GuessingIsLimitedWithoutLockingThePlayerOut) {
  for (int i = 0; i < 12; ++i) ASSERT_EQ(LogIn("ada@example.org", "right", true), kOk);
  for (int i = 0; i < 10; ++i) ASSERT_EQ(LogIn("ADA@example.org", "wrong"), InvalidPassword);
  EXPECT_EQ(LogIn("ada@example.org", "right"), TooManyAttempts);
  const std::string guesser = std::exchange(peer, "10.0.0.2");
  EXPECT_EQ(LogIn("ada@example.org", "right"), kOk);
  peer = guesser;
  now += 15min;
  EXPECT_EQ(LogIn("ada@example.org", "right"), kOk);
}

TEST_F(ServiceTest, GuessesFromNewAddressesAreBoundedButNotTheOwnersDevices) {
  // Naming deviceSecret in the request is what brings a secret in the reply; the log-ins further
  // down that leave the field out get none.
  ASSERT_EQ(Call("authenticate/email",
                 {{"email", "ada@example.org"}, {"password", "right"}, {"forceCreate", true}, {"deviceSecret", ""}}),
            kOk);
  const std::string secret = reply["data"]["deviceSecret"];
  const auto guess = [&](const std::string& from) {
    const std::string body = json{{"email", "ada@example.org"}, {"password", "wrong"}}.dump();
    return json::parse(service.Handle({"authenticate/email", body, "", from}).body).value("reason_code", 0);
  };
  std::vector<std::future<std::map<int, int>>> hammering;
  for (int address = 0; address < 10; ++address) {
    // The address is captured by value because the loop changes it while the threads run. Each
    // sender gets ten answers of InvalidPassword and two refusals, so ten senders spend exactly
    // 100 wrong guesses on the account.
    hammering.push_back(std::async(std::launch::async, [&, address] {
      std::map<int, int> reasons;
      for (int i = 0; i < 12; ++i) ++reasons[guess("10.0.1." + std::to_string(address))];
      return reasons;
    }));
  }
  for (auto& reasons : hammering) {
    EXPECT_EQ(reasons.get(), (std::map<int, int>{{int(InvalidPassword), 10}, {int(TooManyAttempts), 2}}));
  }
  EXPECT_EQ(guess("10.0.1.99"), int(TooManyAttempts)) << "the account's 100 are spent for new addresses";

  const auto signIn = [&](const std::string& password, const std::string& deviceSecret) {
    return Call("authenticate/email",
                {{"email", "ada@example.org"}, {"password", password}, {"deviceSecret", deviceSecret}});
  };
  peer = "10.0.2.1";
  EXPECT_EQ(signIn("right", ""), TooManyAttempts) << "a new device is told when to try again";
  EXPECT_THAT(reply["status_message"].get<std::string>(), HasSubstr("try again in 15 minutes"));
  // In seconds, the same 15 minutes as in the message. The clock has stood still since the
  // guesses, so nothing has been taken off.
  EXPECT_EQ(reply["retry_after"], 900);
  EXPECT_EQ(signIn("right", std::string(64, '0')), TooManyAttempts) << "a made-up secret is none";
  EXPECT_EQ(signIn("right", secret), kOk) << "a device that has signed in before";
  EXPECT_FALSE(reply["data"].contains("deviceSecret")) << "it keeps its own";
  for (int i = 0; i < 10; ++i) ASSERT_EQ(signIn("wrong", secret), InvalidPassword);
  EXPECT_EQ(signIn("right", secret), TooManyAttempts) << "its own bound applies";

  peer = "10.0.0.1";
  EXPECT_EQ(LogIn("ada@example.org", "right"), kOk) << "where the account was made";
  EXPECT_EQ(Call("authenticate/email", {{"email", "ada@example.org"}, {"password", "right"}}), kOk)
      << "a client that knows nothing of secrets";
  EXPECT_FALSE(reply["data"].contains("deviceSecret"));

  now += 15min;
  peer = "10.0.2.3";
  EXPECT_EQ(signIn("right", ""), kOk);
  // The fallback is the old secret itself, so a reply without the field fails here as well.
  EXPECT_NE(reply["data"].value("deviceSecret", secret), secret) << "a secret of its own";
}

// Each name is tried once, so no single account nears its bound of ten and only the sender's own
// count of 30 can stop the next attempt. Log-ins and reset links draw on that one count: either
// kind, once it has used it up, shuts the log-in too.
TEST_F(ServiceTest, EveryPasswordAttemptCountsAgainstItsSenderWithOrWithoutAnAccount) {
  ASSERT_EQ(LogIn("ada@example.org", "right", true), kOk);
  peer = "10.0.3.1";
  for (int i = 0; i < 30; ++i) ASSERT_EQ(LogIn(fmt::format("nobody{}@example.org", i), "p"), ProfileNotFound);
  EXPECT_EQ(LogIn("nobody@example.org", "p"), TooManyAttempts);
  EXPECT_EQ(LogIn("ada@example.org", "right"), TooManyAttempts) << "whatever the account";
  EXPECT_EQ(Call("password/set", {{"token", "made-up"}, {"password", "p"}}), TooManyAttempts);
  peer = "10.0.3.2";
  for (int i = 0; i < 30; ++i) {
    ASSERT_EQ(Call("password/set", {{"token", fmt::format("made-up{}", i)}, {"password", "p"}}), InvalidResetLink);
  }
  EXPECT_EQ(LogIn("nobody@example.org", "p"), TooManyAttempts) << "a wrong link counts as much";
  peer = "10.0.3.3";
  EXPECT_EQ(LogIn("ada@example.org", "right"), kOk) << "another sender";
}

// The last 64 bits of an IPv6 address are dropped, so two addresses that differ only there share
// their limits, while 1:2 and 1:3 stay apart. An IPv4 address written in IPv6 form counts as the
// plain IPv4 one.
TEST(SenderTest, AnIPv4AddressOrAnIPv6SixtyFourIsOneSender) {
  const struct {
    std::string address, sender;
  } cases[] = {
      {"127.0.0.1", "127.0.0.1"},
      {"::ffff:10.1.2.3", "10.1.2.3"},
      {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::/64"},
      {"2001:db8:1:2::1", "2001:db8:1:2::/64"},
      {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
      {"::1", "::/64"},
      {"", ""},
  };
  for (const auto& [address, sender] : cases) EXPECT_EQ(SenderOf(address), sender) << address;
}

TEST(JsonLimitTest, TheHttpLayerAndTheServiceCountValuesAlike) {
  // Needs a count of at least 1, as the last item is added without a comma. Were the bound 10, 8
  // zeros would fit (2 + 8) and 9 would not; 4 items of [0] would fit (2 + 4 * 2) and 5 would make
  // 12. Keys are not counted, nor is punctuation inside a string.
  const auto list = [](std::size_t count, const std::string& item) {
    std::string text = R"({"a":[)";
    for (std::size_t i = 1; i < count; ++i) text += item + ',';
    return text + item + "]}";
  };
  // The object and its array are two values; each item is one, or two for an array that holds one.
  const struct {
    std::string body;
    bool tooMany;
  } cases[] = {
      {list(kMaxRequestValues - 2, "0"), false},
      {list(kMaxRequestValues - 1, "0"), true},
      {list(kMaxRequestValues - 2, R"("x,[{")"), false},
      {list(kMaxRequestValues - 1, "true"), true},
      {list((kMaxRequestValues - 2) / 2, "[0]"), false},
      {list((kMaxRequestValues - 2) / 2 + 1, "[0]"), true},
      {list((kMaxRequestValues - 2) / 2, R"({"k":null})"), false},
      {list((kMaxRequestValues - 2) / 2 + 1, R"({"k":null})"), true},
  };
  ScratchDirectory scratch;
  AccountService service({.directory = scratch.path});
  for (const auto& [body, tooMany] : cases) {
    SCOPED_TRACE(body.substr(body.size() - 40));
    JsonShape shape;
    EXPECT_EQ(!shape.Feed(body), tooMany);
    // No session is given, so success is not expected; all that is compared is whether the refusal
    // is for size.
    const json reply = json::parse(service.Handle({"user/state", body, "", ""}).body);
    EXPECT_EQ(reply["reason_code"] == TooLarge, tooMany) << reply;
  }
}

// The 32 right passwords run first and must leave no trace in the count, or fewer than ten of the
// wrong ones would be told InvalidPassword. Of those exactly ten are, and 22 are refused, however
// the threads interleave.
TEST_F(ServiceTest, RightPasswordsAtOnceAreNeverRefusedAndWrongOnesNeverSlipThrough) {
  ASSERT_EQ(LogIn("ada@example.org", "right", true), kOk);
  const auto atOnce = [&](const std::string& password) {
    const std::string body = json{{"email", "ada@example.org"}, {"password", password}}.dump();
    std::vector<std::future<int>> replies;
    for (int i = 0; i < 32; ++i) {
      replies.push_back(std::async(std::launch::async, [&] {
        return json::parse(service.Handle({"authenticate/email", body, "", peer}).body).value("reason_code", 0);
      }));
    }
    std::map<int, int> reasons;
    for (auto& reply : replies) ++reasons[reply.get()];
    return reasons;
  };
  EXPECT_EQ(atOnce("right"), (std::map<int, int>{{0, 32}}));
  EXPECT_EQ(atOnce("wrong"), (std::map<int, int>{{int(InvalidPassword), 10}, {int(TooManyAttempts), 22}}));
}

TEST(SignUpTest, OneAddressMakesSoManyAccountsOfAnyKindAndLogsInToThemAsOften) {
  ScratchDirectory scratch;
  auto now = Sandbox::kStart;
  // Stands in for the Graph API: it names app "1" for the app's address, and otherwise gives the
  // access token back as the user's id. A sign-up that sends `who` as both id and token therefore
  // passes.
  const FacebookGraph facebook{
      .url = "graph", .appId = "1", .get = [](const std::string& url, const std::string& token) {
        return ServiceReply{200, json{{"id", url.ends_with("/app") ? "1" : token}}.dump()};
      }};
  AccountService service(
      {.directory = scratch.path, .now = [&] { return now; }, .facebook = facebook, .signUpsPerAddress = 3});
  const auto signUp = [&](const std::string& peer, const std::string& kind, const std::string& who,
                          bool create = true) {
    const json arguments = kind == "anonymous" ? json{{"anonymousId", std::string(32, who[0])}, {"forceCreate", create}}
                           : kind == "email"
                               ? json{{"email", who + "@example.org"}, {"password", "p"}, {"forceCreate", create}}
                               : json{{"facebookId", who}, {"accessToken", who}, {"forceCreate", create}};
    return json::parse(service.Handle({"authenticate/" + kind, arguments.dump(), "", peer}).body)
        .value("reason_code", 0);
  };
  // One account of each kind uses up the three sign-ups of this address, so the kinds share one
  // count.
  for (const char* kind : {"anonymous", "email", "facebook"}) EXPECT_EQ(signUp("10.0.0.1", kind, "a"), 0) << kind;
  for (const std::string kind : {"anonymous", "email", "facebook"}) {
    EXPECT_EQ(signUp("10.0.0.1", kind, "b"), int(TooManyAttempts)) << kind;
    // An e-mail sign-up is refused before its address is looked up, so that the refusal tells no address apart.
    EXPECT_EQ(signUp("10.0.0.1", kind, "a"), kind == "email" ? int(TooManyAttempts) : 0) << "a sign-up to " << kind;
    EXPECT_EQ(signUp("10.0.0.1", kind, "a", false), 0) << "a log-in to " << kind;
  }
  EXPECT_EQ(signUp("10.0.0.2", "anonymous", "b"), 0);
  now += 15min;
  EXPECT_EQ(signUp("10.0.0.1", "email", "c"), 0);
}

// A session is no reset token and a reset token no session. At exactly one hour the token has
// expired, so a second one is mailed, and it works a single time. The session is then far from its
// day's end, so its NoSession comes from the reset, which also detaches the anonymous id and
// replaces the old password.
TEST_F(ServiceTest, AResetTokenWorksOnceWithinAnHourAndShutsEveryOtherDoor) {
  const std::string session = NewSession('a');
  ASSERT_EQ(Call("attach/email", {{"email", "ada@example.org"}, {"password", "old"}}, session), kOk);
  const auto set = [&](const std::string& token) {
    return Call("password/set", {{"token", token}, {"password", "new"}});
  };

  ASSERT_EQ(Call("password/reset", {{"email", "ada@example.org"}}), kOk);
  EXPECT_EQ(Store(mailedToken, 0, "x"), NoSession);
  EXPECT_EQ(set(session), InvalidResetLink);
  now += 1h;
  EXPECT_EQ(set(mailedToken), InvalidResetLink);

  ASSERT_EQ(Call("password/reset", {{"email", "ada@example.org"}}), kOk);
  EXPECT_EQ(set(mailedToken), kOk);
  EXPECT_EQ(set(mailedToken), InvalidResetLink);
  EXPECT_EQ(Store(session, 0, "x"), NoSession);
  EXPECT_EQ(Call("authenticate/anonymous", {{"anonymousId", std::string(32, 'a')}}), ProfileNotFound);
  EXPECT_EQ(LogIn("ada@example.org", "old"), InvalidPassword);
  EXPECT_EQ(LogIn("ada@example.org", "new"), kOk);
}

TEST_F(ServiceTest, AMalformedRequestIsExplainedAndChangesNothing) {
  const std::string session = NewSession('a');
  ASSERT_EQ(Store(session, 0, "kept"), kOk);
  // Left open on purpose: each case adds its own remaining fields and the closing brace.
  const std::string entity = R"({"entityId": "e1", "entityType": "T", )";
  // The parser took minutes over this when it had a callback.
  const std::string longList = json{{"list", std::vector(300'000, json::object())}}.dump();
  const struct {
    std::string operation, body, message;
  } cases[] = {
      {"entity/store", "{", "JSON object"},
      {"entity/store", "[]", "JSON object"},
      {"entity/store", entity + R"("version": 1, "data": "x"})", "\"data\""},
      {"entity/store", entity + R"("version": -1, "data": {}})", "\"version\""},
      {"entity/store", entity + R"("version": 1e999, "data": {}})", "JSON object"},
      {"entity/store", entity + "\"version\": 1, \"data\": {\"k\": \"\xff\"}}", "JSON object"},
      {"entity/store",
       entity + R"("version": 1, "data": {"k":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}}",
       "nested"},
      {"entity/store", std::string(kMaxRequestBytes + 1, ' '), "larger"},
      {"entity/store", entity + R"("version": 1, "data": {}, "storeId": 12345678901234567})", "\"storeId\""},
      {"entity/store", entity + R"("version": 1, "data": {}, "storeId": ""})", "\"storeId\""},
      {"entity/store", entity + R"("version": 1, "data": {}, "storeId": "0123456789abcde"})", "\"storeId\""},
      {"entity/store", entity + R"("version": 1, "data": {}, "storeId": "0123456789ABCDEF"})", "\"storeId\""},
      {"entity/store", entity + R"("version": 1, "data": {}, "storeId": "0123456789abcdef 0"})", "\"storeId\""},
      {"entity/store", entity + R"("version": 1, "data": {}, "storeId": ")" + std::string(33, 'a') + "\"}",
       "\"storeId\""},
      {"entity/delete", R"({"entityId": 1, "version": 1})", "\"entityId\""},
      {"entity/delete", longList, "too many values"},
      {"entity/drop", "{}", "no such operation"},
      {"authenticate/anonymous", R"({"anonymousId": "1", "forceCreate": true})", "\"anonymousId\""},
      {"authenticate/email", R"({"email": "a@b.c", "password": "", "forceCreate": true})", "\"password\""},
      {"authenticate/email", R"({"email": "a@b.c", "password": "p", "forceCreate": "yes"})", "\"forceCreate\""},
      {"password/reset", R"({"email": "a@b.c\r\nBcc: x@y.z"})", "\"email\""},
  };
  for (const auto& [operation, body, message] : cases) {
    SCOPED_TRACE(body.substr(0, 80));
    // Send passes the body as it stands, where Call would serialize a JSON value and could not
    // produce the broken ones.
    Send({operation, body, session});
    EXPECT_EQ(reply["status"].get<int>() / 100, 4);
    EXPECT_THAT(reply.value("status_message", ""), HasSubstr(message));
  }
  // The one good store carried no id, so an entry in the list of ids would betray a refused store
  // that was noted after all.
  EXPECT_EQ(Stored(session), "kept");
  EXPECT_EQ(StoreIds(session), json::array());
}

}  // namespace
}  // namespace tez
