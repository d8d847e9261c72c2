/*
 * Plays whole stories against a real server process: players on several devices sign up, play,
 * lose the server and sign in again, while direct HTTP requests and raw sockets show what the
 * service gives to others. The accounts outlast a stopped or killed server, so a test can end it
 * in mid-story and call Serve again. Devices take turns through SwitchOn, and what follows speaks
 * of the one that is on. Two HttpTest cases check the client's address rule and its reply bound
 * without accounts.
 */
#include <fmt/core.h>
#include <httplib.h>

#include <QTimer>

#include <atomic>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <regex>
#include <thread>

#include "ServerFixture.h"
#include "data/database/DBTraining.h"
#include "data/models/TezUserInfo.h"
#include "platform/online/BrainCloudWrapper.h"
#include "platform/online/Http.h"
#include "support/ConnectFrom.h"
#include "support/TestCertificate.h"

namespace tez {
namespace {

using namespace std::chrono_literals;
using enum TezErrorType;
using enum TezGameType;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class ServerTest : public ServerFixture {
 protected:
  // Goes past the game's client, so a test can send what the game would not. No reply at all gives
  // null, which matches no expected status; a reply that is not JSON throws and fails the test.
  // The status that callers compare is the one in the body.
  json Post(const std::string& operation, const std::string& body, const httplib::Headers& headers = {}) {
    const auto reply = httplib::Client(server.url).Post("/v1/" + operation, headers, body, "application/json");
    return reply ? json::parse(reply->body) : json();
  }

  static httplib::Headers Session() { return {{"Authorization", "Bearer " + User().SessionId()}}; }
};

TEST_F(ServerTest, ProgressFollowsThePlayerAndOfflinePlayOnTwoDevicesConverges) {
  Serve();
  SwitchOn("phone");
  ASSERT_EQ(SignUp(kAda), kSuccess);
  Play(Game001, 100, 4);
  TezUserInfo::Instance().AddFavoriteGame(Game009);
  engine->SetBackground(true);
  Settle();

  SwitchOn("tablet");
  ASSERT_EQ(SignIn(kAda), kSuccess);
  EXPECT_THAT(Scores(Game001), ElementsAre(100));
  EXPECT_EQ(Training().GetDifficulty(Game001), 4);
  EXPECT_TRUE(TezUserInfo::Instance().IsFavoriteGame(Game009));

  EXPECT_EQ(server.Stop(), 0);
  // Three days offline: the phone scores 200, the tablet 300 and the phone 400, with difficulties
  // 20, 30 and 40. The failed sign-in must not keep a device from recording its play.
  int score = 100;
  for (const char* device : {"phone", "tablet", "phone"}) {
    engine->clock.Advance(24 * 3600);
    SwitchOn(device);
    EXPECT_EQ(SignInSilently(), Failure(NetworkTimedOut));
    score += 100;
    Play(Game001, score, score / 10);
    DBTraining::TrainingCompleted();
  }

  Serve();
  for (const char* device : {"tablet", "phone"}) {
    SwitchOn(device);
    ASSERT_EQ(SignInSilently(), kSuccess);
  }
  // In the first round the tablet signs in before the phone has brought 200 and 400, so it needs a
  // second turn to see them all.
  for (const char* device : {"tablet", "phone"}) {
    SCOPED_TRACE(device);
    SwitchOn(device);
    ASSERT_EQ(SignInSilently(), kSuccess);
    EXPECT_THAT(Scores(Game001), ElementsAre(400, 300, 200, 100));
    EXPECT_THAT(DBTraining::Data(), SizeIs(3));
    EXPECT_EQ(DBTraining::CalculateStreak(), 3);
    EXPECT_EQ(Training().GetDifficulty(Game001), 40);
    EXPECT_THAT(PlacesThatShow(User().SessionId()), IsEmpty());
  }
  EXPECT_THAT(PlacesThatShow(kAda.password), IsEmpty());
  EXPECT_THAT(PlacesThatShow("$argon2id$"), testing::Contains(HasSubstr("server/accounts.db")));
}

// Each stage cuts the sign-out at a different point: reading the server's state, storing what is
// new, logging out. Whatever the cut, the scores must remain on the device or on the server, and a
// later sign-in must bring them all back.
TEST_F(ServerTest, AServerKilledAtAnyStageOfASignOutLosesNothing) {
  enum Stage { BeforeTheRead, BeforeTheStores, DuringTheStores, BeforeTheLogout };
  Serve();
  SwitchOn("phone");
  ASSERT_EQ(SignUp(kAda), kSuccess);
  std::vector<int> played;
  for (const Stage stage : {BeforeTheRead, BeforeTheStores, DuringTheStores, BeforeTheLogout}) {
    SCOPED_TRACE(stage);
    // Newest first, as Scores lists them: the last round expects 103, 102, 101, 100.
    played.insert(played.begin(), 100 + stage);
    Play(Game001, played.front(), 10 + stage);

    if (stage == BeforeTheRead) server.Kill();
    Ending ending;
    Auth().SignOut(Record(ending));
    if (stage >= DuringTheStores) Step();
    // Waiting lets the replies arrive, and the kill comes before the game acts on them. During the
    // stores there is no wait, so the kill may land anywhere among them and either ending is
    // allowed.
    if (stage != DuringTheStores) Global<BackgroundWork>().WaitForResults(1min);
    server.Kill();
    Settle();
    if (stage != DuringTheStores) {
      // Once the stores are answered the sign-out counts as done, even though the server dies
      // before the log-out.
      EXPECT_EQ(ending, stage == BeforeTheLogout ? kSuccess : Failure(NetworkTimedOut));
    }
    EXPECT_EQ(Scores(Game001), ending == kSuccess ? std::vector<int>() : played);

    Serve();
    if (ending != kSuccess) {
      ASSERT_EQ(SignOut(), kSuccess);
    }
    ASSERT_EQ(SignIn(kAda), kSuccess);
    EXPECT_EQ(Scores(Game001), played);
    EXPECT_EQ(Training().GetDifficulty(Game001), 10 + stage);
  }
}

TEST_F(ServerTest, OneAccountCannotReadOrChangeAnothersEntities) {
  Serve();
  SwitchOn("ada");
  Play(Game001, 100, 4);
  ASSERT_EQ(SignUp(kAda), kSuccess);
  const auto ada = Session();
  const json hers = Post("user/state", "{}", ada)["data"];
  ASSERT_THAT(hers["entities"], SizeIs(5));

  SwitchOn("bob");
  ASSERT_EQ(SignUpAnonymously(), kSuccess);
  // The second player names the first one's profile in the request, but the session decides whose
  // state comes back.
  const std::string his = Post("user/state", json{{"profileId", hers["id"]}}.dump(), Session())["data"].dump();
  for (json entity : hers["entities"]) {
    EXPECT_THAT(his, testing::Not(HasSubstr(entity["entityId"].get<std::string>())));
    entity["profileId"] = hers["id"];
    entity["data"] = {{"k", "defaced"}};
    EXPECT_EQ(Post("entity/store", entity.dump())["status"], 401);
    Post("entity/delete", entity.dump(), Session());
    Post("entity/store", entity.dump(), Session());
  }
  EXPECT_EQ(Post("user/state", "{}", ada)["data"]["entities"], hers["entities"]);
  EXPECT_THAT(PlacesThatShow(User().model.anonymousId), testing::Not(testing::Contains(HasSubstr("/server/"))));
}

TEST_F(ServerTest, APasswordIsResetThroughTheMailedLink) {
  // Held by pointer so that it can be closed before the test ends, which shows that a reset whose
  // mail cannot be sent is reported as failed.
  auto mailbox = std::make_unique<Mailbox>();
  Serve({"--smtp-url", mailbox->url, "--mail-from", "game@example.org"});
  SwitchOn("phone");
  ASSERT_EQ(SignUp(kAda), kSuccess);
  const auto reset = [](const auto& action) { Auth().ResetPassword(kAda.email, action); };
  ASSERT_EQ(Await(reset), kSuccess);

  const std::string mail = mailbox->Received();
  EXPECT_THAT(mail, HasSubstr("RCPT TO:<ada@example.org>"));
  std::smatch link;
  // link[1] is the path with its token and link[2] the token alone. Both point into mail, which
  // must outlive them.
  ASSERT_TRUE(std::regex_search(mail, link, std::regex(server.url + R"((/reset\?token=(\w+)))"))) << mail;
  httplib::Client browser(server.url);
  EXPECT_THAT(browser.Get(link[1])->body, HasSubstr(R"(type="password")"));
  // A form sent as multipart is refused in words that say how to send it, and the link still serves.
  const auto multipart = browser.Post(link[1], httplib::MultipartFormDataItems{{"password", "another one", "", ""}});
  EXPECT_EQ(multipart->status, 400);
  EXPECT_THAT(multipart->body, HasSubstr("application/x-www-form-urlencoded"));
  // An & separates the fields of a form, so a server that decoded it wrongly would keep a
  // shortened password and the sign-in below would fail.
  const httplib::Params form = {{"password", "a new & better one"}};
  EXPECT_EQ(browser.Post(link[1], form)->status, 200);
  EXPECT_EQ(browser.Post(link[1], form)->status, 403);

  EXPECT_EQ(Sync(), Failure(InvalidPassword));
  EXPECT_EQ(SignIn({kAda.email, "a new & better one"}), kSuccess);
  EXPECT_THAT(PlacesThatShow(link[2]), IsEmpty());
  // One plain word is sought, since it looks the same in the form's encoding as in the password
  // itself.
  EXPECT_THAT(PlacesThatShow("better"), IsEmpty());

  mailbox.reset();
  EXPECT_NE(Await(reset), kSuccess);
}

TEST_F(ServerTest, HttpsIsTrustedOnlyWithAGoodCertificate) {
  const TestCertificate made(scratch.path, "ec -pkeyopt ec_paramgen_curve:prime256v1",
                             "-addext subjectAltName=IP:127.0.0.1");
  Serve(made.Options());
  SwitchOn("phone");
  EXPECT_EQ(SignUp(kAda), Failure(NetworkTimedOut));

  site["serverCertificateFile"] = made.certificate;
  site["serverUrl"] = std::regex_replace(server.url, std::regex("127.0.0.1"), "localhost");
  SwitchOn("phone");
  EXPECT_EQ(SignUp(kAda), Failure(NetworkTimedOut)) << "the certificate names another host";
  // The log names no authentication, so both refused attempts ended before the password was sent.
  EXPECT_THAT(server.Log(), testing::Not(HasSubstr("authenticate")));

  site["serverUrl"] = server.url;
  SwitchOn("phone");
  EXPECT_EQ(SignUp(kAda), kSuccess);
}

TEST_F(ServerTest, TlsOffersForwardSecrecyAndAuthenticatedEncryptionOnly) {
  // The suites below authenticate with RSA, so an elliptic-curve key would have them refused for
  // the wrong reason.
  Serve(TestCertificate(scratch.path, "rsa:2048").Options());
  const std::string address = server.url.substr(server.url.find("//") + 2);
  const auto connects = [&](const std::string& offer) {
    return std::system(
               fmt::format("openssl s_client -connect {} {} </dev/null >/dev/null 2>&1", address, offer).c_str()) == 0;
  };
  // The first two exchange keys with RSA, without forward secrecy; the last two have it but
  // encrypt in CBC mode, without authenticated encryption.
  for (const char* suite : {"AES128-SHA", "AES256-GCM-SHA384", "ECDHE-RSA-AES128-SHA", "ECDHE-RSA-AES256-SHA384"}) {
    EXPECT_FALSE(connects(fmt::format("-tls1_2 -cipher {}", suite))) << suite;
  }
  EXPECT_FALSE(connects("-tls1_1"));
  // The accepted offers also prove that openssl runs, since a missing tool would pass as a refusal
  // above.
  EXPECT_TRUE(connects("-tls1_2 -cipher ECDHE-RSA-AES128-GCM-SHA256"));
  EXPECT_TRUE(connects("-tls1_2 -cipher ECDHE-RSA-CHACHA20-POLY1305"));
  EXPECT_TRUE(connects("-tls1_3"));
}

TEST(HttpTest, PlainHttpIsForLoopbackOnly) {
  for (const char* url : {"https://a.example", "http://localhost:1", "http://127.0.0.1", "http://[::1]:1/x"}) {
    EXPECT_FALSE(Http::AddressProblem(url)) << url;
  }
  // The second and third only look like loopback: one has it as the start of a longer name, the
  // other as the user part before the @. The numeric one is a private address, which is not
  // loopback either.
  for (const char* url : {"http://a.example", "http://127.0.0.1.a.example", "http://localhost@a.example",
                          "http://10.0.0.1", "file:///x", "a.example"}) {
    EXPECT_TRUE(Http::AddressProblem(url)) << url;
  }
}

// A reply as long as its bound comes whole; a longer one is given up once it has passed the bound, not at its end,
// even where the thread that fetches it is kept from looking while it comes.
TEST(HttpTest, AReplyIsReadUpToItsBound) {
  const auto qt = StartQt();
  constexpr std::size_t kPiece = 1 << 20;
  // Once the long reply has begun, the fetching thread, which looks at this every millisecond, sleeps for 3 s.
  std::atomic<bool> begun = false;
  QTimer keepBusy;
  keepBusy.callOnTimeout([&] {
    if (begun.exchange(false)) std::this_thread::sleep_for(3s);
  });
  keepBusy.start(1ms);
  WebServer web;
  web.routes->Get("/(\\d+)", [&begun](const httplib::Request& request, httplib::Response& response) {
    const std::size_t pieces = std::stoul(request.matches[1]);
    response.set_chunked_content_provider("application/octet-stream",
                                          [pieces, &begun](std::size_t offset, httplib::DataSink& sink) {
                                            // The 256-piece reply sets it; the one of 16 pieces,
                                            // 16,777,216 bytes, is exactly at the bound and must
                                            // come without the delay.
                                            if (offset == 0 && pieces > 16) begun = true;
                                            if (offset == pieces * kPiece) {
                                              sink.done();
                                            } else {
                                              sink.write(std::string(kPiece, 'x').data(), kPiece);
                                            }
                                            return true;
                                          });
  });
  web.Start();
  const auto fetch = [&](int pieces) {
    // An hour rules the clock out, so a reply is given up for its size alone.
    return Http::Fetch({.url = fmt::format("{}/{}", web.url, pieces), .timeout = 1h});
  };

  const Http::Response whole = fetch(16);
  EXPECT_EQ(whole.status, 200);
  EXPECT_EQ(whole.body.size(), 16 * kPiece);

  const Http::Response tooBig = fetch(256);
  EXPECT_EQ(tooBig.status, 0);
  // Compared inside EXPECT_TRUE so that a failure prints the size and not megabytes of body.
  EXPECT_TRUE(tooBig.body == "no complete reply in time") << tooBig.body.size() << " bytes came";
}

TEST_F(ServerTest, WhateverIsNotTheServicesAnswerIsATimeOut) {
  WebServer stranger;
  stranger.routes->Post("/(\\d+)/.*", [](const httplib::Request& request, httplib::Response& response) {
    response.status = std::stoi(request.matches[1]);
    response.set_header("Location", "/200/");
    response.set_content(response.status == 200 ? R"({"data": {"profileId": 7}})" : "<h1>Sorry</h1>", "text/html");
  });
  std::promise<void> released;
  // A shared future, because the handler is kept in a std::function, which needs it copyable, and
  // several requests may wait on it.
  stranger.routes->Post("/silent/.*", [wait = released.get_future().share()](auto&, auto&) { wait.wait(); });
  stranger.Start();
  for (const char* path : {"/200", "/302", "/404", "/502", "/silent"}) {
    site["serverUrl"] = stranger.url + path;
    SwitchOn("phone");
    AuthManager::Client().authenticationPacketTimeout = 1s;
    EXPECT_EQ(SignUp(kAda), Failure(NetworkTimedOut)) << path;
    EXPECT_FALSE(Auth().IsAuthenticated());
  }
  // Lets the held handlers return before the web server is destroyed.
  released.set_value();
}

TEST_F(ServerTest, BadRequestsAreRefusedInTheServicesOwnWords) {
  // The server process inherits the environment when it starts, so the secret is set before Serve
  // and can be removed straight after.
  setenv("TEZMIND_APP_SECRET", "open sesame", 1);
  Serve();
  unsetenv("TEZMIND_APP_SECRET");
  const httplib::Headers secret = {{"X-App-Secret", "open sesame"}};
  EXPECT_EQ(Post("config/read", "{}")["reason_code"], Reason::UnknownApplication);
  EXPECT_EQ(Post("user/state", "{", secret)["status"], 400);
  EXPECT_EQ(Post("user/state", std::string(kMaxRequestBytes + 1, ' '), secret)["reason_code"], Reason::TooLarge);
  EXPECT_EQ(Post("user/state", "", {{"Content-Encoding", "gzip"}})["status"], 400);
  // The overlapping ranges are ignored, and the whole answer comes instead of parts of it.
  EXPECT_EQ(Post("config/read", "{}", {*secret.begin(), {"Range", "bytes=0-,0-,0-"}})["status"], 200);
  EXPECT_EQ(Post("../accounts.db", "{}", secret)["status"], 404);

  site["serverAppSecret"] = "open sesame";
  SwitchOn("phone");
  EXPECT_EQ(SignUpAnonymously(), kSuccess);
}

TEST_F(ServerTest, ADeviceThatSignedInBeforeSignsInWhileStrangersGuess) {
  Serve();
  SwitchOn("phone");
  ASSERT_EQ(SignUp(kAda), kSuccess);
  const std::string secret = User().DeviceSecret();
  ASSERT_FALSE(secret.empty());
  ASSERT_EQ(SignIn(kAda), kSuccess);
  EXPECT_EQ(User().DeviceSecret(), secret) << "it keeps the one it has";
  // It no longer remembers who signed in from where.
  server.Kill();
  Serve();

  std::vector<std::future<void>> guessing;
  for (int address = 0; address < 10; ++address) {
    guessing.push_back(std::async(std::launch::async, [&, address] {
      const std::string body = json{{"email", kAda.email}, {"password", "a guess"}}.dump();
      const std::string request = fmt::format(
          "POST /v1/authenticate/email HTTP/1.1\r\nHost: tezmind\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
      for (int i = 0; i < 10; ++i) {
        const int socket = ConnectFrom(fmt::format("127.0.0.{}", 10 + address).c_str(),
                                       std::stoi(server.url.substr(server.url.rfind(':') + 1)));
        send(socket, request.data(), request.size(), MSG_NOSIGNAL);
        char reply[1024];
        // Waits for the answer, so that a thread has one guess judged before it sends the next.
        // Ten threads with ten guesses make 100, each thread from a loopback address of its own.
        recv(socket, reply, sizeof reply, 0);
        close(socket);
      }
    }));
  }
  for (auto& guesses : guessing) guesses.get();

  // The password is right here, but this device has no secret from an earlier sign-in, which is
  // what lets the phone through below.
  SwitchOn("tablet");
  EXPECT_EQ(SignIn(kAda), int(Reason::TooManyAttempts)) << "a new device during the attack";
  SwitchOn("phone");
  EXPECT_EQ(SignInSilently(), kSuccess);
  EXPECT_THAT(PlacesThatShow(secret), IsEmpty());
}

TEST_F(ServerTest, AServerThatCannotStartSaysWhyInOneLine) {
  Serve();
  // Each case gets a directory of its own, so the running server's accounts stay out of it.
  // Passing that server's url makes the other one try an address already in use.
  const auto complaint = [&](const char* name, const std::vector<std::string>& options, const std::string& url = "") {
    ServerProcess other(scratch.path / name);
    other.url = url;
    EXPECT_FALSE(other.Start(options));
    const std::string line = other.Log();
    EXPECT_EQ(std::ranges::count(line, '\n'), 1) << line;
    return line;
  };
  EXPECT_THAT(complaint("a", {"--loud"}), HasSubstr("--loud"));
  EXPECT_THAT(complaint("b", {"--facebook-graph-url", "http://graph.example"}), HasSubstr("https"));
  EXPECT_THAT(complaint("c", {}, server.url), HasSubstr("cannot listen"));
  std::filesystem::create_directory(scratch.path / "d");
  // 4096 bytes of x are no SQLite database, so the file is there but cannot be opened as one.
  std::ofstream(scratch.path / "d/accounts.db") << std::string(4096, 'x');
  EXPECT_THAT(complaint("d", {}), HasSubstr("cannot open the accounts"));
}

}  // namespace
}  // namespace tez
