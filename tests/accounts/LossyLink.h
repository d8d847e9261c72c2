#pragma once

#include <httplib.h>

#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "support/Loopback.h"

namespace tez {

// Stands between the game and the server, and passes each request on. While told to, it drops the server's answers
// to the stores of entities once the server has given them, as a network that fails at that moment does: the store
// went through, and the game never hears of it. While the game is dead, it passes nothing on.
class LossyLink {
 public:
  // Takes the server's address as http://127.0.0.1:PORT.
  explicit LossyLink(const std::string& serverUrl) : serverPort(std::stoi(serverUrl.substr(serverUrl.rfind(':') + 1))) {
    link.routes->Post(
        "/v1/.*", [this](const httplib::Request& request, httplib::Response& response) { Pass(request, response); });
    // The client's first request makes what its library keeps for all, before any thread of the link can.
    httplib::Client("127.0.0.1", serverPort).Post("/v1/config/read", "{}", "application/json");
    link.Start();
    url = link.url;
  }

  // The kinds of entity stored since the last call.
  std::set<std::string> TakeStored() {
    const std::lock_guard lock(mutex);
    return std::exchange(stored, {});
  }

  std::atomic<bool> losesStores = false;
  // The game is gone: nothing that it still sends arrives.
  std::atomic<bool> dead = false;
  std::atomic<int> lost = 0;
  std::string url;

 private:
  void Pass(const httplib::Request& request, httplib::Response& response) {
    if (dead) return Drop(response, 1);
    httplib::Headers headers;
    if (request.has_header("Authorization"))
      headers.emplace("Authorization", request.get_header_value("Authorization"));
    // A client of its own for each request, which several threads of the link may make at once.
    const auto answer =
        httplib::Client("127.0.0.1", serverPort).Post(request.path, headers, request.body, "application/json");
    if (!answer) {
      response.status = 502;
      return;
    }
    if (request.path.starts_with("/v1/entity/store") && answer->status == 200 &&
        nlohmann::json::parse(answer->body).value("status", 0) == 200) {
      const std::lock_guard lock(mutex);
      stored.insert(nlohmann::json::parse(request.body).value("entityType", ""));
    }
    if (losesStores && request.path.starts_with("/v1/entity/store")) {
      ++lost;
      return Drop(response, answer->body.size());
    }
    response.status = answer->status;
    response.set_content(answer->body, "application/json");
  }

  // Ends the connection before a byte of the answer.
  static void Drop(httplib::Response& response, std::size_t size) {
    response.set_content_provider(size, "application/json",
                                  [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
  }

  const int serverPort;
  std::mutex mutex;
  std::set<std::string> stored;
  WebServer link;
};

}  // namespace tez
