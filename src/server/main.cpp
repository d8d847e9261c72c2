#include <curl/curl.h>
#include <fmt/core.h>
#include <httplib.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <regex>
#include <thread>

#include "server/Outbound.h"
#include "server/Routes.h"
#include "server/ServerLog.h"
#include "service/AccountService.h"

namespace tez {
namespace {

constexpr std::size_t kThreads = 16;

struct ServerOptions {
  std::string dataDir;
  std::string listen = "127.0.0.1:8750";
  std::string certificate;
  std::string key;
  std::string publicUrl;
  MailRelay relay;
  FacebookGraph facebook{.url = "https://graph.facebook.com", .get = GetWithBearer};
};

// Secrets come from the environment, because every user can read a command line.
std::string Secret(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

void Declare(CLI::App& app, ServerOptions& options) {
  const auto secure = [](const std::string& url) {
    return IsPrivateChannel(url, "http") ? "" : "must be https, or http on loopback";
  };
  const auto smtp = [](const std::string& url) {
    return url.starts_with("smtp://") || url.starts_with("smtps://") ? "" : "must begin with smtp:// or smtps://";
  };
  const auto address = [](const std::string& text) {
    return text.find('@') != std::string::npos ? "" : "must be an e-mail address";
  };

  app.add_option("--data-dir", options.dataDir, "Where the accounts are kept, and news.json is read")
      ->type_name("DIR")
      ->required();
  app.add_option("--listen", options.listen, "Where to listen; port 0 takes a free one")
      ->type_name("HOST:PORT")
      ->capture_default_str();
  auto* certificate =
      app.add_option("--certificate", options.certificate, "Serve HTTPS with this PEM certificate chain")
          ->check(CLI::ExistingFile);
  app.add_option("--key", options.key, "The certificate's PEM private key")
      ->check(CLI::ExistingFile)
      ->needs(certificate);
  certificate->needs("--key");
  auto* relay = app.add_option("--smtp-url", options.relay.url, "The relay for password-reset mails")
                    ->type_name("URL")
                    ->check(smtp);
  app.add_option("--smtp-user", options.relay.user, "The user name at the relay")->needs(relay);
  relay->needs(app.add_option("--mail-from", options.relay.sender, "The sender of those mails")
                   ->type_name("ADDRESS")
                   ->check(address));
  app.add_option("--public-url", options.publicUrl, "This server as players reach it, for the mailed link")
      ->type_name("URL")
      ->check(secure);
  app.add_option("--facebook-app-id", options.facebook.appId, "Accept Facebook logins to this application")
      ->type_name("ID");
  app.add_option("--facebook-graph-url", options.facebook.url, "Who is asked whose a token is")
      ->type_name("URL")
      ->check(secure)
      ->capture_default_str();
  app.footer(
      "Environment:\n  TEZMIND_SMTP_PASSWORD       The password at the relay\n  TEZMIND_APP_SECRET          Serve only "
      "games that have this as their serverAppSecret");
}

std::unique_ptr<httplib::Server> MakeServer(const ServerOptions& options) {
  if (options.certificate.empty()) return std::make_unique<httplib::Server>();
  auto server = std::make_unique<httplib::SSLServer>(options.certificate.c_str(), options.key.c_str());
  if (!server->is_valid()) throw std::runtime_error("the certificate and the key are not a matching pair of PEM files");
  return server;
}

// Returns the address that is being served.
std::string Bind(httplib::Server& server, const ServerOptions& options) {
  std::smatch parts;
  if (!std::regex_match(options.listen, parts, std::regex(R"((\[(.+)\]|[^:]+):(\d{1,5}))")) ||
      std::stoi(parts[3]) > 65535) {
    throw std::runtime_error("--listen: must be HOST:PORT");
  }
  // The library's default would let a second server share the port unnoticed.
  server.set_socket_options([](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  const std::string host = parts[2].matched ? parts[2] : parts[1];
  int port = std::stoi(parts[3]);
  const bool anyPort = port == 0;
  if (anyPort) port = server.bind_to_any_port(host);
  if (anyPort ? port < 0 : !server.bind_to_port(host, port)) {
    throw std::runtime_error("cannot listen on " + options.listen);
  }
  return fmt::format("{}://{}:{}", options.certificate.empty() ? "http" : "https", parts[1].str(), port);
}

AccountService OpenService(const ServerOptions& options) {
  AccountService::Options settings{
      .directory = options.dataDir, .facebook = options.facebook, .logFailure = WriteServerLog};
  if (!options.relay.url.empty()) {
    if (!IsPrivateChannel(options.publicUrl, "http"))
      throw std::runtime_error("--smtp-url requires an https --public-url");
    settings.mailResetLink = [&options](const std::string& email, const std::string& token) {
      options.relay.Send(email, "Reset your Tezmind password", ResetMailText(options.publicUrl, token));
    };
  }
  try {
    return AccountService(settings);
  } catch (const std::exception& failure) {
    throw std::runtime_error(fmt::format("cannot open the accounts in {}: {}", options.dataDir, failure.what()));
  }
}

// Serves until SIGINT or SIGTERM, and then finishes the requests under way.
bool ListenUntilSignalled(httplib::Server& server) {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  std::jthread stopper([&](const std::stop_token& ended) {
    int received = 0;
    sigwait(&signals, &received);
    while (!server.is_running() && !ended.stop_requested()) std::this_thread::yield();
    server.stop();
  });
  const bool stoppedCleanly = server.listen_after_bind();
  stopper.request_stop();
  pthread_kill(stopper.native_handle(), SIGINT);
  return stoppedCleanly;
}

void Serve(ServerOptions options) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  const auto server = MakeServer(options);
  server->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  const std::string url = Bind(*server, options);
  if (options.publicUrl.empty()) options.publicUrl = url;
  options.relay.password = Secret("TEZMIND_SMTP_PASSWORD");

  AccountService service = OpenService(options);
  ServeApi(*server, service, Secret("TEZMIND_APP_SECRET"));
  ServeResetPage(*server, service);
  if (!IsPrivateChannel(url, "http"))
    WriteServerLog("The game refuses plain HTTP here: give a certificate, or put an HTTPS proxy in front");
  fmt::print("Listening on {}\n", url);
  std::fflush(stdout);
  if (!ListenUntilSignalled(*server)) throw std::runtime_error("cannot accept connections any more");
}

}  // namespace
}  // namespace tez

int main(int argc, char** argv) {
  CLI::App app("Keeps Tezmind's accounts and progress for several devices.", "tezmind-server");
  tez::ServerOptions options;
  tez::Declare(app, options);
  try {
    app.parse(argc, argv);
    tez::Serve(options);
    return EXIT_SUCCESS;
  } catch (const CLI::Success& help) {
    return app.exit(help);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "tezmind-server: {}\n", failure.what());
    return EXIT_FAILURE;
  }
}
