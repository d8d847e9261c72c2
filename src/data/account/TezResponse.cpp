/*
 * Links the raw callbacks of a backend request to a response object. Await starts the stopwatch
 * and returns a success and a failure callback, which log the reply, stop the timer, turn the
 * reply into typed data and pass it to OnSuccess or OnError.
 */
#include "data/account/TezResponse.h"

#include "core/CustomDebug.h"

namespace tez {

void TezResponse::AssignResponseAction(TezResponseAction action, TezFollowUp followUp) {
  responseAction = std::move(action);
  // A missing follow-up becomes an action without callbacks, so invoking it does nothing.
  postResponseAction = std::move(followUp).value_or(TezResponseAction());
}

BCCallbacks TezResponse::Await(std::shared_ptr<TezResponse> response) {
  response->stopwatch.Restart();
  CustomDebug::Log("{} Timer started", response->ToString());
  const auto success = [response](const std::string& reply) {
    TezSuccessData data(reply);
    if constexpr (CustomDebug::isDebugBuild) CustomDebug::Log("successData: {}", data.ToString());
    response->StopTimer();
    response->OnSuccess(std::move(data));
  };
  const auto failure = [response](int status, int reasonCode, const std::string& message,
                                  std::chrono::seconds retryAfter) {
    CustomDebug::LogError("statusCode: {}, reasonCode: {}, statusMessage: {}", status, reasonCode, message);
    response->StopTimer();
    TezErrorData error(reasonCode, status, message);
    error.retryAfter = retryAfter;
    response->OnError(error);
  };
  return {success, failure};
}

void TezResponse::OnSuccess(TezSuccessData data) {
  // All three steps share this one object, so what the effects change in it, such as a sign-up's
  // playerName, is what both actions see.
  OnSuccessEmp(data);
  responseAction.InvokeSuccess(data);
  postResponseAction.InvokeSuccess(data);
}

void TezResponse::OnError(const TezErrorData& error) {
  OnErrorEmp(error);
  responseAction.InvokeError(error);
  postResponseAction.InvokeError(error);
}

void TezResponse::StopTimer() const { CustomDebug::Log("{} Time elapsed:{}", ToString(), stopwatch.Seconds()); }

}  // namespace tez
