#pragma once

#include <memory>
#include <string>

#include "data/account/TezResponseData.h"
#include "platform/online/BCUserEntity.h"
#include "platform/scene/Clock.h"

namespace tez {

// Handles the reply to one request: first the effects of its kind, then the caller's action, then the follow-up.
class TezResponse {
 public:
  virtual ~TezResponse() = default;

  // The kind's name, for the log.
  virtual std::string ToString() const = 0;
  virtual void AssignResponseAction(TezResponseAction action, TezFollowUp followUp);

  // Starts the timer. The callbacks keep the response alive.
  static BCCallbacks Await(std::shared_ptr<TezResponse> response);

 protected:
  virtual void OnSuccess(TezSuccessData data);
  virtual void OnError(const TezErrorData& error);
  // The effects.
  virtual void OnSuccessEmp(TezSuccessData&) {}
  virtual void OnErrorEmp(const TezErrorData&) {}

  TezResponseAction responseAction;
  TezResponseAction postResponseAction;

 private:
  void StopTimer() const;

  Stopwatch stopwatch;
};

namespace TezResponseFactory {

// A new response of that kind, in the form that the client takes.
template <class Kind, class... Arguments>
BCCallbacks GetResponse(TezResponseAction action, TezFollowUp followUp = {}, Arguments&&... arguments) {
  auto response = std::make_shared<Kind>(std::forward<Arguments>(arguments)...);
  response->AssignResponseAction(std::move(action), std::move(followUp));
  return TezResponse::Await(std::move(response));
}

}  // namespace TezResponseFactory
}  // namespace tez
