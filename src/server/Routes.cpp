#include "server/Routes.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include "server/ServerLog.h"
#include "service/AccountService.h"
#include "service/Crypto.h"

namespace tez {
namespace {

using httplib::Request;
using httplib::Response;
using Routing = httplib::Server::HandlerResponse;

void Answer(Response& response, const ServiceReply& reply) {
  response.status = reply.status;
  response.set_content(reply.body, "application/json");
}

// The library bounds only a body whose true size is announced.
Routing RefuseUnboundedBodies(const Request& request, Response& response) {
  const bool bounded = !request.has_header("Transfer-Encoding") && !request.has_header("Content-Encoding") &&
                       (request.method == "GET" || (request.method == "POST" && request.has_header("Content-Length")));
  if (bounded) return Routing::Unhandled;
  Answer(response, Refusal(Reason::Malformed, "send a POST with a Content-Length and an uncompressed body").ToReply());
  return Routing::Handled;
}

// The library would send a copy of the reply for each of thousands of ranges. It has no switch for that, but the
// request that it lends out is not itself const.
void IgnoreRanges(const Request& request) { const_cast<Request&>(request).ranges.clear(); }

// Gives words to what the library refuses by itself.
Routing ExplainError(const Request&, Response& response) {
  if (!response.body.empty()) return Routing::Unhandled;
  const auto refusal = [status = response.status]() -> Refusal {
    if (status == 404) return {Reason::UnknownOperation, "there is no such operation"};
    if (status == 413) return {Reason::TooLarge, "the request is too large: send at most 1 MiB, as application/json"};
    if (status >= 500) return {Reason::Unavailable, "the server could not complete the request"};
    return {Reason::Malformed, "the request is not well-formed HTTP"};
  };
  Answer(response, refusal().ToReply());
  return Routing::Handled;
}

// Only paths that the server knows are quoted: any other is the sender's own text.
void LogRequest(const Request& request, const Response& response) {
  const bool known = !request.matches.empty();
  WriteServerLog(fmt::format("{} {} {}", request.remote_addr, known ? request.path : "-", response.status));
}

std::string BearerToken(const Request& request) {
  constexpr std::string_view kScheme = "Bearer ";
  const std::string header = request.get_header_value("Authorization");
  return header.starts_with(kScheme) ? header.substr(kScheme.size()) : "";
}

void ShowPage(Response& response, int status, std::string_view content) {
  response.status = status;
  response.set_header("Content-Security-Policy",
                      "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'; frame-ancestors 'none'");
  response.set_header("Referrer-Policy", "no-referrer");
  response.set_content(fmt::format(R"html(<!doctype html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width">
<title>Tezmind</title>
<style>
  body {{ font: 18px/1.5 sans-serif; color: #525b71; background: #fafbfc; max-width: 22em; margin: 4em auto; padding: 1em }}
  input, button {{ font: inherit; box-sizing: border-box; width: 100%; margin: .4em 0; padding: .6em; border-radius: .6em }}
  input {{ border: 1px solid }}
  button {{ border: 0; color: white; background: #525b71 }}
</style>
<h1>Tezmind</h1>
{}
</html>
)html",
                                   content),
                       "text/html; charset=utf-8");
}

// It posts to its own address, token included, so the page repeats nothing that the visitor sent.
constexpr std::string_view kResetForm = R"html(<form method="post">
  <label>Choose a new password <input type="password" name="password" autocomplete="new-password" maxlength="256" required autofocus></label>
  <button>Set the password</button>
</form>)html";

}  // namespace

void ServeApi(httplib::Server& server, AccountService& service, const std::string& appSecret) {
  server.set_payload_max_length(kMaxRequestBytes);
  // An idle connection holds a thread, and the unread body of a refused request must not pass for the next one.
  server.set_keep_alive_max_count(1);
  server.set_default_headers({{"Cache-Control", "no-store"}, {"X-Content-Type-Options", "nosniff"}});
  server.set_pre_routing_handler([](const Request& request, Response& response) {
    IgnoreRanges(request);
    return RefuseUnboundedBodies(request, response);
  });
  server.set_error_handler(httplib::Server::HandlerWithResponse(ExplainError));
  server.set_exception_handler(
      [](const Request&, Response& response, const std::exception_ptr&) { response.status = 500; });
  server.set_logger(LogRequest);

  server.Post("/v1/([a-z]{1,16}/[a-z]{1,16})", [&service, appSecret](const Request& request, Response& response) {
    if (!appSecret.empty() && !Crypto::Equal(request.get_header_value("X-App-Secret"), appSecret)) {
      return Answer(response, Refusal(Reason::UnknownApplication, "the application's secret is wrong").ToReply());
    }
    Answer(response, service.Handle({request.matches[1], request.body, BearerToken(request), request.remote_addr}));
  });
}

void ServeResetPage(httplib::Server& server, AccountService& service) {
  server.Get("/reset", [](const Request&, Response& response) { ShowPage(response, 200, kResetForm); });
  server.Post("/reset", [&service](const Request& request, Response& response) {
    const nlohmann::json arguments = {{"token", request.get_param_value("token")},
                                      {"password", request.get_param_value("password")}};
    const std::string body = arguments.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    switch (const int status = service.Handle({"password/set", body, "", request.remote_addr}).status) {
      case 200: return ShowPage(response, status, "<p>Your password has been changed. Log in with it in the game.</p>");
      case 403:
        return ShowPage(response, status,
                        "<p>This link has expired or has been used. Ask for a new one in the game.</p>");
      default: return ShowPage(response, status, fmt::format("<p>The password was not changed.</p>\n{}", kResetForm));
    }
  });
}

std::string ResetMailText(const std::string& publicUrl, const std::string& token) {
  return fmt::format(
      "Someone asked to reset the password of your Tezmind account.\r\n"
      "To choose a new one, open this link within an hour. It works once.\r\n\r\n"
      "{}{}reset?token={}\r\n\r\n"
      "If that was not you, ignore this mail and your password stays as it is.\r\n",
      publicUrl, publicUrl.ends_with('/') ? "" : "/", token);
}

}  // namespace tez
