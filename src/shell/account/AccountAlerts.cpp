#include "shell/account/AccountAlerts.h"

#include <chrono>
#include <string>
#include <utility>

#include "platform/device/Localisation.h"
#include "platform/device/SiteSettings.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Alert.h"

namespace tez {
namespace {

void ShowText(std::string message, std::string title = {}) {
  Alerts::Instance().Show({.title = std::move(title), .message = std::move(message), .positive = {"Ok"}});
}

}  // namespace

void ShowAlert(std::string_view messageTerm, std::string_view titleTerm) {
  ShowText(Localisation::Text(messageTerm), Localisation::Text(titleTerm));
}

void ShowAlert(const Lifetime& owner, std::string_view messageTerm, std::function<void()> dismissed) {
  Alerts::Instance().Show(
      owner, {.message = Localisation::Text(messageTerm), .positive = {"Ok"}, .dismissed = std::move(dismissed)});
}

void ShowError(const TezErrorData& error, const ErrorTerms& terms) {
  if (const auto known = terms.find(error.Type()); known != terms.end()) return ShowAlert(known->second);
  // Refused for a while, as when strangers guess at the account's password: the player is told how long, in minutes,
  // where the service says.
  if (error.Type() == TezErrorType::TooManyAttempts) {
    if (error.retryAfter <= std::chrono::seconds(0)) return ShowAlert("popup/message/toomanyattempts");
    const auto minutes = std::chrono::ceil<std::chrono::minutes>(error.retryAfter).count();
    return ShowText(Localisation::Text(Localisation::PluralTerm("popup/message/tryagainin", minutes),
                                       {{"MINUTES", std::to_string(minutes)}}));
  }
  // Trying again does not mend a wrong address or an untrusted certificate, so the player is told where they are set.
  // Without a server the accounts live on this computer, and its disk has alerts of its own.
  const std::string& server = Global<SiteSettings>().serverUrl;
  if (error.Type() != TezErrorType::NetworkTimedOut || server.empty()) return ShowAlert("popup/message/error");
  const std::filesystem::path siteFile = Engine::Current().dataDir / "site.json";
  Alerts::Instance().Show(
      {.message = Localisation::Text("popup/message/unreachable", {{"SERVER", server}, {"FILE", siteFile.string()}}),
       .positive = {"Ok"}});
}

}  // namespace tez
