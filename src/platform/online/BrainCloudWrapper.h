#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/online/BCUserEntity.h"
#include "platform/online/Transport.h"
#include "platform/scene/Component.h"
#include "platform/scene/Worker.h"

namespace tez {

// The client of the account service. Requests go out one at a time, in order, off the main thread.
//
// A reply that belongs to an ended session (the player has logged out, or is now someone else) is never handed on:
// its request fails with kSessionEnded.
class BrainCloudWrapper final : public Component {
 public:
  // Reason codes of the client's own. Every way of not reaching the service is a time-out.
  static constexpr int kSessionEnded = 40002;
  static constexpr int kTimedOut = 90001;

  static std::string GenerateAnonymousId();
  // Sends the stored anonymous id and profile id.
  void AuthenticateAnonymous(bool forceCreate, BCCallbacks callbacks);
  // With the secret that the service gave this device for the account, if any: it lets the device sign in while
  // strangers guess the account's password. An empty one asks for one.
  void AuthenticateEmailPassword(const std::string& email, const std::string& password, bool forceCreate,
                                 const std::string& deviceSecret, BCCallbacks callbacks);
  void AuthenticateFacebook(const std::string& userId, const std::string& token, bool forceCreate,
                            BCCallbacks callbacks);
  void AttachEmailIdentity(const std::string& email, const std::string& password, BCCallbacks callbacks);
  void AttachFacebookIdentity(const std::string& userId, const std::string& token, BCCallbacks callbacks);
  void ResetEmailPassword(const std::string& email, BCCallbacks callbacks);

  void ReadUserState(BCCallbacks callbacks);
  void UpdateUserName(const std::string& name, BCCallbacks callbacks);
  // Ends the session here at once, and then tells the service.
  void Logout(BCCallbacks callbacks);

  // From a successful authentication until a logout, a reset or the expiry of the session.
  bool IsAuthenticated() const { return !sessionId.empty(); }
  // Ends the session without telling the service.
  void ResetCommunication();

  // Forgetting these leaves the session as it is.
  struct StoredIds {
    std::string anonymousId;
    std::string profileId;
  } storedIds;

  BCEntityFactory entityFactory;
  // An authentication has one attempt, any other request one for each entry of the list.
  std::chrono::seconds authenticationPacketTimeout{15};
  std::vector<std::chrono::seconds> packetTimeouts{std::chrono::seconds(15)};

 private:
  friend class BCUserEntity;
  using SteadyTime = std::chrono::steady_clock::time_point;
  struct Pending;

  void Send(std::string operation, const nlohmann::json& arguments, BCCallbacks callbacks);
  ServiceReply Exchange(const Pending& pending, const std::stop_token& stop);
  void Receive(const Pending& pending, const ServiceReply& reply);

  std::string sessionId;
  // Outlasts an expired session, because signing in to it again ends nothing.
  std::string sessionProfileId;
  // Counts the changes of sessionProfileId, and the resets.
  int generation = 0;

  // The worker's own.
  const std::unique_ptr<Transport> transport = Transport::Configured();
  SteadyTime lastOutage;
  Worker worker;
};

}  // namespace tez
