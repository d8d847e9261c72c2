#pragma once

#include "AccountFixture.h"
#include "support/Loopback.h"

namespace tez {

// Devices that share a real server process.
class ServerFixture : public AccountFixture {
 protected:
  // The engine's workers use Qt, so they end first.
  ~ServerFixture() override { engine.reset(); }

  void Serve(const std::vector<std::string>& options = {}) {
    ASSERT_TRUE(server.Start(options)) << server.Log();
    site["serverUrl"] = server.url;
  }

  const std::shared_ptr<void> qt = StartQt();
  ServerProcess server{scratch.path / "server"};
};

}  // namespace tez
