#pragma once

#include <chrono>
#include <memory>
#include <stop_token>

#include "service/Protocol.h"

namespace tez {

// The way to the account service. Made on the main thread, then used by one worker.
class Transport {
 public:
  // The server of the site settings, or else a service in this process. Either does nothing before its first request.
  static std::unique_ptr<Transport> Configured();

  virtual ~Transport() = default;

  // Blocks. Status 0 means that the service was not reached; the body then says why.
  virtual ServiceReply Send(const ServiceRequest& request, std::chrono::seconds timeout,
                            const std::stop_token& stop) = 0;
};

}  // namespace tez
