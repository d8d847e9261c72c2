#pragma once

#include <chrono>
#include <optional>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "service/FacebookGraph.h"

namespace tez::Http {

// Why secrets may not be sent to that address, if so: it takes https, or plain http to this machine.
std::optional<std::string> AddressProblem(const std::string& url);

struct Request {
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  // A POST when present.
  std::optional<std::string> body;
  // A PEM file to trust besides the system's authorities.
  std::string certificateFile;
  std::chrono::milliseconds timeout;
};

struct Response {
  // 0 when nothing came back; the body then says why.
  int status = 0;
  std::string body;
};

// Blocks, so it is for workers. Checks the address and the certificate, and follows no redirect.
Response Fetch(const Request& request, const std::stop_token& stop = {});

// The provider of the site settings.
FacebookGraph ConfiguredFacebookGraph();

}  // namespace tez::Http
