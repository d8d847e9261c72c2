/*
 * Turns the command line and two environment variables into a running account server. Main
 * declares the options, parses them into one ServerOptions and passes that to Serve, which
 * completes it with the secrets and a default public URL. Serve then takes the port, opens the
 * accounts, connects the routes and blocks until a signal. Each step uses what earlier ones filled
 * in, so their order matters. A failure to start travels as an exception, which main turns into
 * one line on stderr and a failing exit status.
 */
#include <curl/curl.h>
#include <fmt/core.h>
#include <malloc.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "server/HttpServer.h"
#include "server/Outbound.h"
#include "server/Routes.h"
#include "server/ServerLog.h"
#include "service/AccountService.h"
#include "service/CommandLine.h"

namespace tez {
namespace {

// The initial values here are also the defaults that the help prints. An empty text means that the
// option was not given.
struct ServerOptions {
  std::string dataDir;
  std::string listen = "127.0.0.1:8750";
  std::string certificate;
  std::string key;
  std::string publicUrl;
  MailRelay relay;
  // The clamp also covers a core count that the library cannot tell, which it reports as 0: 0 or 2
  // cores give 4 workers, 6 give 6, and 32 give 8.
  HttpLimits limits{.workers = std::clamp(std::thread::hardware_concurrency(), 4U, 8U)};
  int signUpsPerAddress = 10;
  int anonymousSignInsPerAddress = 100;
  std::size_t clientMemory = 112;
  FacebookGraph facebook{.url = "https://graph.facebook.com", .get = GetWithBearer};
};

// Secrets come from the environment, because every user can read a command line.
std::string Secret(const char* variable) {
  // An unset variable gives a null pointer, from which no string may be made, so it reads the same
  // as an empty one.
  const char* value = std::getenv(variable);
  return value ? value : "";
}

// A limit of at least 1 and at most `most`.
template <class Value, class Bound>
void AddLimit(CLI::App& app, const std::string& name, Value& value, const std::string& description,
              const std::string& unit, Bound most) {
  // The help shows what the variable holds at this moment, so defaults must be in place before the
  // declaration. The range includes both ends, which rules out 0, with which AccountService would
  // not count sign-ups or anonymous sign-ins at all.
  app.add_option(name, value, description)
      ->type_name(unit)
      ->check(CLI::Range(Bound{1}, most))
      ->capture_default_str()
      ->group("Limits");
}

void DeclareLimits(CLI::App& app, ServerOptions& options) {
  HttpLimits& limits = options.limits;
  AddLimit(app, "--max-connections", limits.connections, "Connections open at once, from everyone together", "N",
           100'000U);
  AddLimit(app, "--max-connections-per-address", limits.connectionsPerAddress,
           "Connections open at once from one address, or from one /64 of IPv6", "N", 100'000U);
  AddLimit(app, "--request-timeout", limits.requestTimeout,
           "Seconds in which a request must arrive whole, and its answer be taken", "SECONDS", 3600);
  AddLimit(app, "--idle-timeout", limits.idleTimeout, "Seconds after which a silent connection is closed", "SECONDS",
           3600);
  AddLimit(app, "--sign-ups-per-address", options.signUpsPerAddress,
           "New accounts that one address may make in a quarter of an hour", "N", 1'000'000);
  // An anonymous sign-in that makes an account counts here and as a sign-up; a later one to the
  // same account counts only here.
  AddLimit(app, "--anonymous-sign-ins-per-address", options.anonymousSignInsPerAddress,
           "Anonymous sign-ins, each of which opens a session, that one address may make in a quarter of an hour", "N",
           1'000'000);
  // Formerly --body-memory, which still works.
  AddLimit(app, "--client-memory,--body-memory", options.clientMemory,
           "Megabytes that clients may make the server hold together: requests arriving and waiting, answers not yet "
           "taken, and the password hashes' memory; past it the largest holder gets 503 or is closed",
           "MB", std::size_t{1} << 20);
  AddLimit(app, "--workers", limits.workers,
           "Threads that hash passwords and use the database, besides one kept for the owners' devices and one for "
           "requests that hash nothing",
           "N", 256U);
}

void Declare(CLI::App& app, ServerOptions& options) {
  // A CLI11 check returns an empty text to accept a value, and otherwise the complaint to show,
  // hence messages rather than booleans in these three.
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
      ->check(HostAndPortProblem)
      ->capture_default_str();
  auto* certificate =
      app.add_option("--certificate", options.certificate, "Serve HTTPS with this PEM certificate chain")
          ->check(CLI::ExistingFile);
  app.add_option("--key", options.key, "The certificate's PEM private key")
      ->check(CLI::ExistingFile)
      ->needs(certificate);
  // Each of the two needs the other, so Serve can tell HTTPS from HTTP by the certificate alone.
  // This half comes second because CLI11 looks the name up at once, and --key must exist by then.
  certificate->needs("--key");
  auto* relay = app.add_option("--smtp-url", options.relay.url, "The relay for password-reset mails")
                    ->type_name("URL")
                    ->check(smtp);
  app.add_option("--smtp-user", options.relay.user, "The user name at the relay")->needs(relay);
  // A relay needs a sender address. Whether the public URL suits the mails is left to OpenService,
  // because its default is known only once the server has a port.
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
  DeclareLimits(app, options);
  app.footer(
      "Environment:\n  TEZMIND_SMTP_PASSWORD       The password at the relay\n  TEZMIND_APP_SECRET          Serve only "
      "games that have this as their serverAppSecret");
}

std::unique_ptr<AccountService> OpenService(const ServerOptions& options) {
  AccountService::Options settings{.directory = options.dataDir,
                                   .facebook = options.facebook,
                                   .logFailure = WriteServerLog,
                                   .signUpsPerAddress = options.signUpsPerAddress,
                                   .anonymousSignInsPerAddress = options.anonymousSignInsPerAddress};
  // Without a relay mailResetLink stays empty, and AccountService answers a reset request for a
  // known address with NotConfigured.
  if (!options.relay.url.empty()) {
    if (!IsPrivateChannel(options.publicUrl, "http"))
      throw std::runtime_error("--smtp-url requires an https --public-url");
    // The lambda refers to Serve's own options, which therefore must outlive the service. It reads
    // the relay and the public URL when a mail is sent, not when the service is opened.
    settings.mailResetLink = [&options](const std::string& email, const std::string& token) {
      options.relay.Send(email, "Reset your Tezmind password", ResetMailText(options.publicUrl, token));
    };
  }
  // Only the opening is wrapped, so the complaint about the URL keeps its own words and this one
  // gains the directory.
  try {
    return std::make_unique<AccountService>(settings);
  } catch (const std::exception& failure) {
    throw std::runtime_error(fmt::format("cannot open the accounts in {}: {}", options.dataDir, failure.what()));
  }
}

// Taken by value: Serve fills in its copy, which lives until serving ends.
void Serve(ServerOptions options) {
  // Large blocks, such as bodies and hashes, are mapped apart and go back to the system as soon as they are freed,
  // rather than staying in the heap once a burst has made the C library raise its threshold.
  mallopt(M_MMAP_THRESHOLD, 128 << 10);
  // From megabytes to bytes: 112 becomes 117,440,512.
  options.limits.clientMemory = options.clientMemory << 20;
  curl_global_init(CURL_GLOBAL_DEFAULT);
  // Writing to a connection that the client has closed then fails with an error instead of ending
  // the process.
  std::signal(SIGPIPE, SIG_IGN);
  // Checked as it was read.
  const HostAndPort endpoint = ReadHostAndPort(options.listen).value();
  // A shortage is only logged, and the server starts all the same.
  if (const std::string shortage = RaiseOpenFileLimit(options.limits.connections); !shortage.empty()) {
    WriteServerLog(shortage);
  }
  options.relay.password = Secret("TEZMIND_SMTP_PASSWORD");
  const std::string appSecret = Secret("TEZMIND_APP_SECRET");

  // The service is opened only once the port is known to be free, and the port is served only once it is open.
  std::unique_ptr<AccountService> service;
  HttpHandlers routes;
  // The server takes its handlers when it is constructed, before there is a service to route to.
  // These look into `routes` at each call, so the later assignment reaches them, and none may be
  // called before it. As `service` and `routes` are declared ahead of the server, they are
  // destroyed after it.
  const auto serveLater = [&](const HttpRequest& request) { return routes.respond(request); };
  const auto refuseLater = [&](const HttpRequest& request, int status, const std::string& why) {
    return routes.refuse(request, status, why);
  };
  const auto laneLater = [&](const HttpRequest& request) { return routes.lane(request); };
  HttpServer server(endpoint.host, endpoint.port, {options.certificate, options.key}, options.limits,
                    {serveLater, refuseLater, laneLater});
  const std::string url =
      fmt::format("{}://{}:{}", options.certificate.empty() ? "http" : "https", endpoint.name, server.Port());
  if (options.publicUrl.empty()) options.publicUrl = url;
  service = OpenService(options);
  routes = Routes(*service, appSecret);

  if (!IsPrivateChannel(url, "http"))
    WriteServerLog("The game refuses plain HTTP here: give a certificate, or put an HTTPS proxy in front");
  fmt::print("Listening on {}\n", url);
  // Standard output to a pipe or a file is buffered, so without the flush a program waiting for
  // this line might not see it while the server runs.
  std::fflush(stdout);
  server.ServeUntilSignalled();
}

}  // namespace
}  // namespace tez

int main(int argc, char** argv) {
  CLI::App app("Keeps Tezmind's accounts and progress for several devices.", "tezmind-server");
  tez::ServerOptions options;
  tez::Declare(app, options);
  // A status means that the program ends here, before anything is opened.
  if (const auto status = tez::ParseCommandLine(app, argc, argv)) return *status;
  try {
    tez::Serve(options);
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "tezmind-server: {}\n", failure.what());
    return EXIT_FAILURE;
  }
}
