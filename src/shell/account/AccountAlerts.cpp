#include "shell/account/AccountAlerts.h"

#include "platform/device/Localisation.h"
#include "platform/ui/Alert.h"

namespace tez {

void ShowAlert(std::string_view messageTerm, std::string_view titleTerm) {
  Alerts::Instance().Show(
      {.title = Localisation::Text(titleTerm), .message = Localisation::Text(messageTerm), .positive = {"Ok"}});
}

void ShowError(const TezErrorData& error, const ErrorTerms& terms) {
  const auto known = terms.find(error.Type());
  ShowAlert(known != terms.end() ? known->second : "popup/message/error");
}

}  // namespace tez
