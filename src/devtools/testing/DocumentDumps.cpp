#include "devtools/testing/DocumentDumps.h"

#include "core/ObjectDump.h"
#include "data/account/TezUser.h"
#include "data/models/TezOnboardingController.h"
#include "data/models/TezUserInfo.h"
#include "data/training/TrainingDataManager.h"

namespace tez::DocumentDumps {
namespace {

using ObjectToDictionaryHelper::ToPrettyString;
using OrderedJson = nlohmann::ordered_json;

std::string Masked(const std::string& secret) { return secret.empty() ? "" : "********"; }

OrderedJson WithMaskedSecrets(const std::string& accountJson) {
  const TezUser& user = TezUser::Instance();
  OrderedJson account = OrderedJson::parse(accountJson);
  // With the profile id, this one is a whole login.
  account["anonymousId"] = Masked(user.model.anonymousId);
  account["password"] = Masked(user.Password());
  account["sessionId"] = Masked(user.SessionId());

  std::optional<FacebookToken> record = user.TezFacebookToken();
  if (record) record->TokenString = Masked(record->TokenString);
  account["facebookToken"] = record ? record->TokenString : "";
  account["tezFacebookToken"] = OrderedJson::parse(SerializeObject(record));
  return account;
}

}  // namespace

std::string Training() { return ToPrettyString(TrainingDataManager::Instance()->model); }
std::string UserInfo() { return ToPrettyString(TezUserInfo::Instance().model); }
std::string Onboarding() { return ToPrettyString(TezOnboardingController::Instance()->model); }

std::string User() { return WithMaskedSecrets(ToPrettyString(TezUser::Instance().model)).dump(2); }
std::string UserJson() { return WithMaskedSecrets(SerializeObject(TezUser::Instance().model)).dump(); }

}  // namespace tez::DocumentDumps
