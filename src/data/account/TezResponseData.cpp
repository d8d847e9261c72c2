/*
 * Parses backend replies into typed data, sorts reason codes into known error types and masks
 * secrets for the log.
 */
#include "data/account/TezResponseData.h"

#include "core/Json.h"

namespace tez {

TezErrorType TezErrorData::Type() const {
  const auto type = static_cast<TezErrorType>(reason_code);
  // A code missing from the EnumTraits list has no name: 40208 gives ProfileNotFound, but 40210
  // gives Unknown.
  return EnumName(type).empty() ? TezErrorType::Unknown : type;
}

TezSuccessData::TezSuccessData(std::string reply) : payload(std::move(reply)) { PopulateObject(payload, *this); }

std::string TezSuccessData::ToString() const {
  Json reply = Json::parse(payload, nullptr, false);
  bool masked = false;
  for (const char* secret : {"/data/sessionId", "/data/deviceSecret"}) {
    const Json::json_pointer pointer(secret);
    if (!reply.contains(pointer)) continue;
    reply[pointer] = "********";
    masked = true;
  }
  return masked ? reply.dump() : payload;
}

}  // namespace tez
