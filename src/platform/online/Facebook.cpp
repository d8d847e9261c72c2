/*
 * Signs the player in to Facebook through the web browser, with a local listener that receives the
 * answer. `LogInWithReadPermissions` builds a `BrowserLogin` on the calling thread and runs it on
 * the worker, where it has an event loop of its own. The result returns through the worker's
 * second callback, which updates `current` and the signal before it calls `done`. The shared stop
 * source in `cancel` connects `CancelLogin` with the login that is running.
 */
#include "platform/online/Facebook.h"

#include <QCryptographicHash>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QOAuth2AuthorizationCodeFlow>
#include <QOAuthHttpServerReplyHandler>

#include "platform/device/Links.h"
#include "platform/device/Localisation.h"
#include "platform/device/SiteSettings.h"
#include "platform/online/Http.h"
#include "platform/qt/RunEventLoop.h"
#include "platform/scene/Engine.h"
#include "service/Crypto.h"

namespace tez {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 3min;
// Lets the last page reach the browser before the listener closes.
constexpr auto kLinger = 50ms;

// One visit to the browser. Made on the main thread, run on a worker.
class BrowserLogin {
 public:
  explicit BrowserLogin(std::vector<std::string> permissions) : permissions(std::move(permissions)) {}

  // The result has a token, an error, or neither when the player declined, cancelled or let the
  // time run out.
  Facebook::LoginResult Run(const std::stop_token& stop) const {
    if (settings.facebookAppId.empty()) return {.error = "Facebook login is not configured"};
    // Both addresses are checked before the browser opens, so a bad token address does not surface
    // only after the player has agreed.
    for (const std::string& url : {settings.facebookAuthorizeUrl, settings.facebookTokenUrl}) {
      if (const auto problem = Http::AddressProblem(url)) return {.error = url + ": " + *problem};
    }
    Facebook::LoginResult result = Authorise(stop);
    try {
      // The token comes without a user id, so the graph is asked for it. If it refuses, the token
      // is dropped and only the error is returned.
      if (result.token) result.token->userId = graph.Identify(result.token->tokenString).id;
    } catch (const Refusal& refusal) {
      return {.error = refusal.what()};
    }
    return result;
  }

 private:
  Facebook::LoginResult Authorise(const std::stop_token& stop) const {
    Facebook::LoginResult result;
    QEventLoop loop;
    // A text that is no port number, such as "70000", converts to 0, and the system then picks a
    // free port.
    QOAuthHttpServerReplyHandler listener(QHostAddress::LocalHost,
                                          QString::fromStdString(settings.facebookRedirectPort).toUShort());
    if (!listener.isListening()) return {.error = "the port for the browser's answer is taken"};

    QNetworkAccessManager network;
    // Keeps the token request, which carries the code and the verifier, from being redirected to
    // another address.
    network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    // Declared after the listener and the network, so it is destroyed before them.
    QOAuth2AuthorizationCodeFlow flow(&network);
    Configure(flow);
    flow.setReplyHandler(&listener);

    // Ends the wait. An empty error means that there is nothing to report, either because the
    // token came or because the player declined.
    const auto end = [&](const QString& error) {
      result.error = error.toStdString();
      QTimer::singleShot(kLinger, &loop, &QEventLoop::quit);
    };
    QObject::connect(&flow, &QAbstractOAuth::authorizeWithBrowser, &loop, [this](const QUrl& url) {
      // This runs on the worker, so opening the browser is handed to the engine.
      engine.Post([address = url.toEncoded().toStdString()] { Links::Instance().OpenWeb(address); });
    });
    // The page that the browser shows next says whether the answer was taken.
    QObject::connect(&listener, &QAbstractOAuthReplyHandler::callbackReceived, &loop, [&](const QVariantMap& answer) {
      // The state is random for each login, so an answer with a different one belongs to no
      // request of this flow. It gets the refused page, and the wait goes on.
      const bool ours = answer["state"] == flow.state();
      const bool declined = ours && answer["error"] == "access_denied";
      const bool accepted = ours && answer.contains("code") && !answer.contains("error");
      listener.setCallbackText(QString::fromStdString(accepted   ? farewell
                                                      : declined ? cancelled
                                                                 : refused)
                                   .toHtmlEscaped());
      // An accepted answer does not end the wait: the flow still has to exchange the code for a
      // token, and the network's `finished` signal reports that.
      if (!ours || !answer.contains("error")) return;
      end(declined ? "" : answer["error"].toString());
    });
    // The flow is silent about a failed exchange, so look at it once it has seen the reply.
    QObject::connect(
        &network, &QNetworkAccessManager::finished, &loop,
        [&] { end(flow.token().isEmpty() ? "Facebook gave no access token" : ""); }, Qt::QueuedConnection);
    flow.grant();
    RunEventLoop(loop, kPatience, stop);

    // Reached without a token also after a stop or a time-out. `end` was not called then, so the
    // error is empty.
    if (flow.token().isEmpty()) return result;
    AccessToken token{.tokenString = flow.token().toStdString(),
                      .lastRefresh = engine.clock.UtcNow(),
                      .permissions = permissions,
                      .graphDomain = "facebook"};
    // Where the service names no expiry, `expirationTime` keeps its default.
    if (const QDateTime expiry = flow.expirationAt(); expiry.isValid()) {
      token.expirationTime = UtcTime(std::chrono::seconds(expiry.toSecsSinceEpoch()));
    }
    return {.token = token};
  }

  void Configure(QOAuth2AuthorizationCodeFlow& flow) const {
    QStringList scope;
    for (const std::string& permission : permissions) scope << QString::fromStdString(permission);
    flow.setScope(scope.join(' '));
    flow.setClientIdentifier(QString::fromStdString(settings.facebookAppId));
    flow.setAuthorizationUrl(QUrl(QString::fromStdString(settings.facebookAuthorizeUrl)));
    flow.setAccessTokenUrl(QUrl(QString::fromStdString(settings.facebookTokenUrl)));
    flow.setState(QString::fromStdString(Crypto::RandomHex(16)));

    // Made once and captured by value, because both stages must use the same verifier. The
    // authorization request carries only its SHA-256 digest, and the token request then carries
    // the verifier itself, which the service can hash and compare.
    const QByteArray verifier = QByteArray::fromStdString(Crypto::RandomHex(32));
    flow.setModifyParametersFunction([verifier](QAbstractOAuth::Stage stage, QMultiMap<QString, QVariant>* parameters) {
      if (stage == QAbstractOAuth::Stage::RequestingAuthorization) {
        const QByteArray digest = QCryptographicHash::hash(verifier, QCryptographicHash::Sha256);
        // The 32 bytes of the digest become 43 characters, without the "=" that would pad them to
        // 44.
        parameters->insert("code_challenge",
                           digest.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
        parameters->insert("code_challenge_method", "S256");
      } else if (stage == QAbstractOAuth::Stage::RequestingAccessToken) {
        parameters->insert("code_verifier", verifier);
      }
    });
  }

  const std::vector<std::string> permissions;
  // Settings and texts are copied when the object is made, so the worker does not read the shared
  // ones while the main thread may change them.
  const SiteSettings settings = Global<SiteSettings>();
  const FacebookGraph graph = Http::ConfiguredFacebookGraph();
  const std::string farewell = Localisation::Text("facebook/backtogame");
  const std::string cancelled = Localisation::Text("facebook/cancelled");
  const std::string refused = Localisation::Text("facebook/refused");
  Engine& engine = Engine::Current();
};

}  // namespace

void Facebook::Init(std::function<void()> done) {
  // Posted even though there is nothing to wait for, so `done` is not called from within `Init`.
  Engine::Current().Post([this, done = std::move(done)] {
    initialized = true;
    if (done) done();
  });
}

void Facebook::LogInWithReadPermissions(std::vector<std::string> permissions,
                                        std::function<void(const LoginResult&)> done) {
  auto own = std::make_shared<std::stop_source>();
  // Takes the place of an earlier login's source without stopping that login.
  cancel = own;
  loggingInChanged.Emit(true);
  const auto run = [login = BrowserLogin(std::move(permissions)), own](const std::stop_token& stop) {
    // Passes the worker's own stop on, so that one token covers both that and `CancelLogin`.
    const std::stop_callback relay(stop, [own] { own->request_stop(); });
    LoginResult result = login.Run(own->get_token());
    // A login that finished just as it was cancelled is dropped as well, along with its token.
    return own->stop_requested() ? LoginResult() : result;
  };
  worker.Run(run, [this, own, done = std::move(done)](const LoginResult& result) {
    // A login that brings no token also clears the one from before.
    current = result.token;
    // If a second login has begun meanwhile, `cancel` is no longer `own`. The signal then stays
    // true until the second one ends.
    if (cancel == own) {
      cancel.reset();
      loggingInChanged.Emit(false);
    }
    // Must not be empty, unlike the callback of `Init`, which is checked.
    done(result);
  });
}

void Facebook::CancelLogin() {
  // Only asks for the stop. `done` is still called later, with an empty result.
  if (cancel) cancel->request_stop();
}

}  // namespace tez
