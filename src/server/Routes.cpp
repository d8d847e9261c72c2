#include "server/Routes.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "server/ServerLog.h"
#include "service/AccountService.h"
#include "service/Crypto.h"

namespace tez {
namespace {

HttpReply Answer(const ServiceReply& reply) {
  HttpReply answer{reply.status, "application/json", reply.body, {}};
  if (reply.retryAfter.count() > 0)
    answer.headers.emplace_back("Retry-After", std::to_string(reply.retryAfter.count()));
  return answer;
}

// In the service's own words.
HttpReply Refuse(int status, const std::string& why) {
  const auto refusal = [&]() -> Refusal {
    if (status == 404) return {Reason::UnknownOperation, "there is no such operation"};
    if (status == 413) return {Reason::TooLarge, why};
    if (status == 503 && !why.empty()) return {Reason::Unavailable, why};
    if (status >= 500) return {Reason::Unavailable, "the server could not complete the request"};
    return {Reason::Malformed, why};
  };
  return Answer(refusal().ToReply());
}

// Only paths that the server knows are quoted: any other is the sender's own text.
HttpReply Logged(const HttpRequest& request, bool known, HttpReply reply) {
  WriteServerLog(fmt::format("{} {} {}", request.peer, known ? request.path : "-", reply.status));
  return reply;
}

std::string BearerToken(const HttpRequest& request) {
  constexpr std::string_view kScheme = "Bearer ";
  const std::string header = request.Header("authorization");
  return header.starts_with(kScheme) ? header.substr(kScheme.size()) : "";
}

std::string Parameter(const HttpRequest& request, const std::string& name) {
  const auto found = request.parameters.find(name);
  return found == request.parameters.end() ? "" : found->second;
}

HttpReply ShowPage(int status, std::string_view content) {
  return {status,
          "text/html; charset=utf-8",
          fmt::format(R"html(<!doctype html>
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
          {{"Content-Security-Policy",
            "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'; frame-ancestors 'none'"},
           {"Referrer-Policy", "no-referrer"}}};
}

// It posts to its own address, token included, so the page repeats nothing that the visitor sent.
constexpr std::string_view kResetForm = R"html(<form method="post">
  <label>Choose a new password <input type="password" name="password" autocomplete="new-password" maxlength="256" required autofocus></label>
  <button>Set the password</button>
</form>)html";

HttpReply CallService(AccountService& service, const std::string& appSecret, const HttpRequest& request,
                      const std::string& operation) {
  if (!appSecret.empty() && !Crypto::Equal(request.Header("x-app-secret"), appSecret)) {
    return Answer(Refusal(Reason::UnknownApplication, "the application's secret is wrong").ToReply());
  }
  return Answer(service.Handle({operation, request.body, BearerToken(request), request.sender}));
}

HttpReply SetPassword(AccountService& service, const HttpRequest& request) {
  const nlohmann::json arguments = {{"token", Parameter(request, "token")},
                                    {"password", Parameter(request, "password")}};
  const std::string body = arguments.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  switch (const int status = service.Handle({"password/set", body, "", request.sender}).status) {
    case 200: return ShowPage(status, "<p>Your password has been changed. Log in with it in the game.</p>");
    case 403: return ShowPage(status, "<p>This link has expired or has been used. Ask for a new one in the game.</p>");
    default: return ShowPage(status, fmt::format("<p>The password was not changed.</p>\n{}", kResetForm));
  }
}

// The operations that may hash a password or wait for another service. Every other one takes a transaction at most.
bool IsSlow(const std::string& operation) {
  static const std::set<std::string, std::less<>> kSlow = {"authenticate/email", "authenticate/facebook",
                                                           "attach/email",       "attach/facebook",
                                                           "password/reset",     "password/set"};
  return kSlow.contains(operation);
}

// On the loop's thread: a look at the path, and for a sign-in with a device's secret, a look-up of the secret. A
// secret that is not the account's costs that look-up and leaves its sign-in among the strangers'. An owner's sign-in
// holds a share of the owners' lane that is the account's, so that an account that floods it waits among the
// strangers past its share.
Placement ChooseLane(AccountService& service, const HttpRequest& request) {
  constexpr std::string_view kPrefix = "/v1/";
  // A sign-in's body is small: a large one is not worth reading here.
  constexpr std::size_t kMostRead = 4 << 10;
  if (request.path == "/reset") return request.method == "GET" ? Lane::Quick : Lane::Stranger;
  if (!request.path.starts_with(kPrefix)) return Lane::Quick;
  const std::string operation = request.path.substr(kPrefix.size());
  if (!IsSlow(operation)) return Lane::Quick;
  if (operation == "authenticate/email" && request.body.size() <= kMostRead) {
    if (std::string account = service.OwnersAccount({operation, request.body, "", request.sender}); !account.empty()) {
      return {Lane::Owner, std::move(account)};
    }
  }
  return Lane::Stranger;
}

}  // namespace

HttpHandlers Routes(AccountService& service, const std::string& appSecret) {
  const auto respond = [&service, appSecret](const HttpRequest& request) {
    static const std::regex kOperation("/v1/([a-z]{1,16}/[a-z]{1,16})");
    std::smatch operation;
    if (request.method == "POST" && std::regex_match(request.path, operation, kOperation)) {
      return Logged(request, true, CallService(service, appSecret, request, operation[1]));
    }
    if (request.path == "/reset" && request.method == "GET") return Logged(request, true, ShowPage(200, kResetForm));
    if (request.path == "/reset") return Logged(request, true, SetPassword(service, request));
    return Logged(request, false, Refuse(404, ""));
  };
  const auto refuse = [](const HttpRequest& request, int status, const std::string& why) {
    return Logged(request, false, Refuse(status, why));
  };
  return {respond, refuse, [&service](const HttpRequest& request) { return ChooseLane(service, request); }};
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
