#include "data/account/TezResponseData.h"

#include "core/Json.h"

namespace tez {

TezErrorType TezErrorData::Type() const {
  const auto type = static_cast<TezErrorType>(reason_code);
  return EnumName(type).empty() ? TezErrorType::Unknown : type;
}

TezSuccessData::TezSuccessData(std::string reply) : payload(std::move(reply)) { PopulateObject(payload, *this); }

std::string TezSuccessData::ToString() const {
  Json reply = Json::parse(payload, nullptr, false);
  const Json::json_pointer sessionId("/data/sessionId");
  if (!reply.contains(sessionId)) return payload;
  reply[sessionId] = "********";
  return reply.dump();
}

}  // namespace tez
