/*
 * Makes one blocking HTTP exchange per call, on the calling thread, with an event loop and network
 * manager that live no longer than the call. Fetch checks the address before it sends, waits, and
 * turns the outcome into a Response, where status 0 stands for no usable answer and the body for
 * the reason. ConfiguredFacebookGraph wraps Fetch for the account service and turns that 0 into an
 * empty optional.
 */
#include "platform/online/Http.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSslConfiguration>

#include "platform/device/SiteSettings.h"
#include "platform/qt/RunEventLoop.h"
#include "platform/scene/Global.h"

namespace tez::Http {
namespace {

constexpr qint64 kMaxReplyBytes = 16 << 20;
// These lookups pass no stop token, so this limit is what ends one that hangs.
constexpr std::chrono::seconds kFacebookTimeout{5};

// Looks no name up: apart from localhost, only a literal loopback address counts, since
// QHostAddress stays null for a name.
bool IsLoopback(const QUrl& url) { return url.host() == "localhost" || QHostAddress(url.host()).isLoopback(); }

}  // namespace

std::optional<std::string> AddressProblem(const std::string& url) {
  const QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
  if (!parsed.isValid() || parsed.host().isEmpty() || (parsed.scheme() != "https" && parsed.scheme() != "http")) {
    return "not an http or https address";
  }
  if (parsed.scheme() == "http" && !IsLoopback(parsed)) return "plain http is accepted for loopback only: use https";
  return std::nullopt;
}

Response Fetch(const Request& request, const std::stop_token& stop) {
  if (auto problem = AddressProblem(request.url)) return {0, *problem};
  if (stop.stop_requested()) return {0, "the game is closing"};

  QNetworkRequest message(QUrl(QString::fromStdString(request.url)));
  // A redirect comes back as its 3xx status. Following it would take the request to an address
  // that AddressProblem has not checked.
  message.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  for (const auto& [name, value] : request.headers) {
    message.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
  }
  if (!request.certificateFile.empty() && message.url().scheme() == "https") {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    if (!tls.addCaCertificates(QString::fromStdString(request.certificateFile))) {
      return {0, request.certificateFile + " holds no certificate"};
    }
    message.setSslConfiguration(tls);
  }

  QEventLoop loop;
  QNetworkAccessManager network;
  // A proxy on another machine would take a loopback address for its own.
  if (IsLoopback(message.url())) network.setProxy(QNetworkProxy::NoProxy);
  // Declared after the manager so that it is destroyed first. A body that is present but empty
  // still makes a POST.
  const std::unique_ptr<QNetworkReply> reply(
      request.body ? network.post(message, QByteArray::fromStdString(*request.body)) : network.get(message));
  // However late this thread comes to look, the reply holds no more than about twice the bound: what the server sends
  // beyond that waits in the connection.
  reply->setReadBufferSize(2 * kMaxReplyBytes);
  QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
  // Every piece that comes wakes the wait to look whether the reply has grown past its bound.
  QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, &QEventLoop::quit);
  RunEventLoop(loop, request.timeout, stop,
               [&] { return reply->isFinished() || reply->bytesAvailable() > kMaxReplyBytes; });

  // A timeout, a stop and a reply that outgrew its bound while still arriving all end here.
  if (!reply->isFinished()) return {0, "no complete reply in time"};
  // From ContentAccessDenied on, the errors are only Qt's names for HTTP statuses.
  const bool answered =
      reply->error() == QNetworkReply::NoError || reply->error() >= QNetworkReply::ContentAccessDenied;
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  // A 404 counts as answered and keeps its status and body. A refused connection has a lower error
  // code and gives 0, as does any error that came without an HTTP status.
  if (!answered || status == 0) return {0, reply->errorString().toStdString()};
  return {status, reply->readAll().toStdString()};
}

FacebookGraph ConfiguredFacebookGraph() {
  const auto get = [](const std::string& url, const std::string& bearer) -> std::optional<ServiceReply> {
    Response response =
        Fetch({.url = url, .headers = {{"Authorization", "Bearer " + bearer}}, .timeout = kFacebookTimeout});
    if (response.status == 0) return std::nullopt;
    return ServiceReply{response.status, std::move(response.body)};
  };
  const SiteSettings& settings = Global<SiteSettings>();
  return {settings.facebookGraphUrl, settings.facebookAppId, get};
}

}  // namespace tez::Http
