/*
 * Tests sign-in through an OAuth provider against a local web server that plays the provider and a
 * link handler that plays the browser and the player. A sign-in opens a link, Browse sends a code
 * to the address where the game listens, and /token trades that code for a token that /me and /app
 * recognise. The player field decides how the browser answers and serial decides which tokens
 * still count, so a test sets them before the sign-in they should affect. Tests that sign in call
 * Open first, which connects Browse; the last test posts to the service directly.
 */
#include <httplib.h>

#include <QCryptographicHash>
#include <QUrl>
#include <QUrlQuery>
#include <atomic>
#include <nlohmann/json.hpp>
#include <thread>

#include "ServerFixture.h"
#include "data/account/AuthStrategyFacebook.h"
#include "platform/device/Links.h"
#include "platform/device/Localisation.h"
#include "platform/online/Facebook.h"

namespace tez {
namespace {

using enum TezErrorType;
using enum TezGameType;
using httplib::Request;
using httplib::Response;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Digits only, because the pattern that checks tokens at /me and /app accepts nothing else between
// the dots.
constexpr const char* kAppId = "1001";

// An OAuth provider and the player's browser. A token reads "token.<application>.<user>.<serial>".
class FacebookTest : public ServerFixture {
 protected:
  // IsRefusedTheToken answers with a code that /token rejects, while WalksAway never answers,
  // which leaves the login pending.
  enum class Player { Accepts, Declines, IsRefusedTheToken, WalksAway };

  FacebookTest() {
    waitsForWorkers = false;
    provider.routes->Post("/token", [this](const Request& request, Response& response) {
      const QByteArray verifier = QByteArray::fromStdString(request.get_param_value("code_verifier"));
      // The S256 form of a PKCE challenge: the 32 bytes of the hash become 43 characters of
      // URL-safe Base64. With the padding left on it would be 44, and no code would match.
      const QByteArray proof = QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
      // The browser made the challenge the code.
      if (request.get_param_value("code") != proof.toStdString()) return Reject(response);
      response.set_content(json{{"access_token", Token(kAppId, "42")}, {"expires_in", 3600}}.dump(),
                           "application/json");
    });
    provider.routes->Get("/(me|app)", [this](const Request& request, Response& response) {
      const std::string header = request.get_header_value("Authorization");
      // Built anew for each request, so a token that ends in 0 stops matching as soon as serial is
      // 1. Server threads read serial while the test raises it, hence the atomic.
      const std::regex valid(R"(Bearer token\.(\d+)\.(\d+)\.)" + std::to_string(serial));
      std::smatch token;
      if (!std::regex_match(header, token, valid)) return Reject(response);
      // For token.1001.42.0, /app answers with 1001 and /me with 42.
      response.set_content(json{{"id", token[request.matches[1] == "app" ? 1 : 2].str()}, {"name", "Ada L"}}.dump(),
                           "application/json");
    });
    provider.Start();
    site = {{"facebookAppId", kAppId},
            {"facebookAuthorizeUrl", provider.url + "/authorize"},
            {"facebookTokenUrl", provider.url + "/token"},
            {"facebookGraphUrl", provider.url}};
  }

  static void Reject(Response& response) { response.status = 400; }

  // The provider accepts any application and user while the serial is current, so a test can make
  // a genuine token that belongs to someone else.
  std::string Token(const std::string& application, const std::string& user) const {
    return "token." + application + '.' + user + '.' + std::to_string(serial);
  }

  void UseServer() { Serve({"--facebook-app-id", kAppId, "--facebook-graph-url", provider.url}); }

  void Open(const std::string& device) {
    SwitchOn(device);
    Links::Instance().opened.Connect(engine->Scene(), [this](const std::string& url) { Browse(url); });
  }

  void Browse(const std::string& url) {
    ++dialogs;
    const QUrlQuery query(QUrl(QString::fromStdString(url)));
    const auto value = [&](const char* name) { return query.queryItemValue(name, QUrl::FullyDecoded).toStdString(); };
    EXPECT_EQ(value("client_id") + '|' + value("scope") + '|' + value("code_challenge_method"),
              "1001|public_profile email|S256");
    const std::string redirect = value("redirect_uri");
    listener = redirect.substr(0, redirect.rfind('/'));
    if (player == Player::WalksAway) return;
    httplib::Client game(listener);
    // The page that the browser then shows.
    const auto page = [&game](const std::string& query) {
      const auto reply = game.Get(query);
      return reply ? reply->body : "no answer";
    };
    // Any page that the player has open can send the browser here, but it does not know the state.
    const std::string refused = Localisation::Text("facebook/refused");
    // The forged answers go first: they must be refused without ending the login, or the real
    // answer below would come too late.
    EXPECT_THAT(page("/?state=forged&code=stolen"), HasSubstr(refused));
    EXPECT_THAT(page("/?state=forged&error=server_error"), HasSubstr(refused));
    const std::string answer = player == Player::Declines
                                   ? "error=access_denied"
                                   : "code=" + (player == Player::Accepts ? value("code_challenge") : "x");
    // A refused token still gets the page that leads back to the game; that failure shows only in
    // the ending of the sign-in.
    const std::string last = page("/?state=" + value("state") + '&' + answer);
    EXPECT_THAT(
        last, HasSubstr(Localisation::Text(player == Player::Declines ? "facebook/cancelled" : "facebook/backtogame")));
    EXPECT_EQ(last.find("You can close this page") != std::string::npos, player != Player::Declines);
  }

  Ending LogIn() {
    return Await([](const auto& action) { Auth().FacebookSignIn(action); });
  }
  Ending Attach() {
    return Await([](const auto& action) { Auth().FacebookAttach(action); });
  }

  // Raising it expires every token.
  std::atomic<int> serial = 0;
  Player player = Player::Accepts;
  int dialogs = 0;
  // Where the game listens for the browser's answer.
  std::string listener;
  // Declared after serial, which its handlers read, so that it is destroyed first.
  WebServer provider;
};

TEST_F(FacebookTest, TheTokenIsReusedUntilItIsRejected) {
  Open("phone");
  ASSERT_EQ(LogIn(), kSuccess);
  EXPECT_EQ(User().model.username, "Ada L");
  const std::string profileId = User().model.profileId;

  Open("phone");
  EXPECT_EQ(SignInSilently(), kSuccess);
  EXPECT_EQ(dialogs, 1);

  ++serial;
  Open("phone");
  // A silent sign-in with an expired token fails without opening a dialog; the second dialog comes
  // from LogIn.
  EXPECT_EQ(SignInSilently(), Failure(FacebookAccessDenied));
  EXPECT_EQ(LogIn(), kSuccess);
  EXPECT_EQ(dialogs, 2);
  EXPECT_EQ(User().model.profileId, profileId);
  EXPECT_THAT(PlacesThatShow("token.1001"), IsEmpty());

  provider.routes->stop();
  Open("phone");
  // No answer is not a rejection: the sign-in fails, but the player still counts as authenticated
  // with Facebook.
  EXPECT_EQ(SignInSilently(), Failure(NetworkTimedOut));
  EXPECT_TRUE(User().IsFBAuthenticated());
}

TEST_F(FacebookTest, ADeclinedOrFailedLoginIsDenied) {
  Open("phone");
  for (const Player how : {Player::Declines, Player::IsRefusedTheToken}) {
    player = how;
    Ending ending;
    Auth().FacebookSignUp(Record(ending));
    // Checked before Settle, while the sign-in is still under way.
    EXPECT_TRUE(AuthStrategyFacebook::FacebookSigningIn());
    Settle();
    EXPECT_EQ(ending, Failure(FacebookAccessDenied));
    EXPECT_FALSE(AuthStrategyFacebook::FacebookSigningIn() || User().IsAuthenticated());
  }
}

TEST_F(FacebookTest, AnAbandonedLoginEndsAtOnceAndStopsListening) {
  Open("phone");
  player = Player::WalksAway;
  Ending ending;
  Auth().FacebookSignUp(Record(ending));
  // On the real clock, for the browser to be sent there.
  for (const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
       listener.empty() && std::chrono::steady_clock::now() < giveUp;) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_FALSE(listener.empty());
  ASSERT_TRUE(Global<Facebook>().IsLoggingIn());
  // Any reply will do here, since it proves that the game is listening; after the cancel the same
  // request must get none.
  EXPECT_TRUE(httplib::Client(listener).Get("/?state=forged&code=stolen"));

  Global<Facebook>().CancelLogin();
  Settle();
  EXPECT_EQ(ending, Failure(FacebookAccessDenied));
  EXPECT_FALSE(Global<Facebook>().IsLoggingIn() || AuthStrategyFacebook::FacebookSigningIn());
  EXPECT_FALSE(httplib::Client(listener).Get("/?state=forged&code=stolen"));
}

TEST_F(FacebookTest, AnAttachedLoginOpensTheProfileOnAnotherDevice) {
  UseServer();
  Open("phone");
  ASSERT_EQ(SignUpAnonymously(), kSuccess);
  Play(Game001, 100, 4);
  ASSERT_EQ(Attach(), kSuccess);
  Open("phone");
  EXPECT_EQ(User().model.authTypeName, "AuthStrategyFacebook");
  EXPECT_EQ(SignInSilently(), kSuccess);

  Open("tablet");
  ASSERT_EQ(SignUpAnonymously(), kSuccess);
  // User 42 already belongs to the phone's profile, so the tablet's anonymous one cannot take it.
  // LogIn then opens the phone's profile, as the score of 100 shows.
  EXPECT_EQ(Attach(), Failure(MergeProfiles));
  ASSERT_EQ(LogIn(), kSuccess);
  EXPECT_THAT(Scores(Game001), ElementsAre(100));
  EXPECT_THAT(PlacesThatShow("token.1001"), IsEmpty());
  EXPECT_EQ(SignOut(), kSuccess);
  EXPECT_FALSE(User().IsFBAuthenticated());
}

TEST_F(FacebookTest, TheServiceBelievesTheProviderAndNotTheClient) {
  UseServer();
  const auto status = [&](const std::string& token) {
    // The claimed user stays 42 throughout, so only the token can change the answer.
    const json claim = {{"facebookId", "42"}, {"accessToken", token}, {"forceCreate", true}};
    return httplib::Client(server.url).Post("/v1/authenticate/facebook", claim.dump(), "application/json")->status;
  };
  EXPECT_EQ(status(Token(kAppId, "42")), 200);
  EXPECT_EQ(status(Token(kAppId, "666")), 403);
  // Genuine to the provider, but issued to another application.
  EXPECT_EQ(status(Token("666", "42")), 403);
  EXPECT_EQ(status(Token(kAppId, "42") + "\r\nX: y"), 403);
  EXPECT_EQ(status("invented"), 403);
}

}  // namespace
}  // namespace tez
