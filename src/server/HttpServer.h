#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "server/Workers.h"
#include "service/Protocol.h"

// The HTTP side of the server: one thread runs every connection as a coroutine, step by step (the TLS handshake,
// waiting for a request, its head, its body, waiting for its answer, writing it), and a few workers do what takes time
// (password hashes, the database), taking the senders in turn, so that a slow, idle or flooding client costs a socket
// and a little memory, and keeps nobody else waiting for long.
namespace tez {

struct HttpLimits {
  unsigned connections = 1000;
  // From one sender: an IPv4 address, or an IPv6 /64.
  unsigned connectionsPerAddress = 32;
  // From the connection's opening or the previous answer, a request must arrive whole, and an answer be taken, in this.
  std::chrono::seconds requestTimeout{30};
  // A connection that sends and takes nothing for this long is closed.
  std::chrono::seconds idleTimeout{10};
  std::size_t headerCount = 64;
  std::size_t headerBytes = 16 << 10;
  std::size_t bodyBytes = 1 << 20;
  // What clients may make the server hold together: heads and bodies arriving, bodies whole until a worker has let
  // them go, answers waiting to be taken, and the password hashes' memory; a quarter of it for one sender's. Past it
  // the largest holder gives way, and is told so; a small body or answer is not counted.
  std::size_t clientMemory = 112 << 20;
  // A JSON body nested deeper, or with more values, is refused while it arrives.
  int jsonDepth = kMaxRequestDepth;
  std::size_t jsonValues = kMaxRequestValues;
  unsigned workers = 8;
};

struct HttpRequest {
  std::string method;
  std::string path;
  // The sender's address, as "127.0.0.1" or "::1", and the sender that it counts as (SenderOf).
  std::string peer;
  std::string sender;
  // Names in lower case.
  std::map<std::string, std::string> headers;
  // Of the query, then of a form that was posted, the first of each name.
  std::map<std::string, std::string> parameters;
  std::string body;

  std::string Header(const std::string& lowerCaseName) const;
};

struct HttpReply {
  int status = 200;
  std::string contentType;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
};

struct HttpHandlers {
  // Runs on a worker, for every request that has arrived whole and within the limits.
  std::function<HttpReply(const HttpRequest&)> respond;
  // Words a refusal of the HTTP layer (400, 413), given a request of which only the head has arrived.
  std::function<HttpReply(const HttpRequest&, int status, const std::string& why)> refuse;
  // Which of the workers' lanes a request that has arrived whole takes; without it, every request is a stranger's.
  std::function<Placement(const HttpRequest&)> lane;
};

struct TlsFiles {
  std::string certificate;
  std::string key;
};

// Raises the soft limit of open files to the hard one. Says why the cap cannot be reached, or nothing when it can.
std::string RaiseOpenFileLimit(unsigned connections);
unsigned OpenFilesNeeded(unsigned connections);

class HttpServer {
 public:
  // Listens on the host and port, port 0 taking a free one, with TLS when it has files. Throws when it cannot.
  HttpServer(const std::string& host, int port, const TlsFiles& tls, const HttpLimits& limits, HttpHandlers handlers);
  HttpServer(const HttpServer&) = delete;
  ~HttpServer();

  int Port() const;

  // Serves until SIGINT or SIGTERM, which it blocks in the calling thread. Then it stops accepting, closes the
  // connections that wait for a request, and finishes the requests that have begun, answering "Connection: close".
  void ServeUntilSignalled();

 private:
  class Loop;

  std::unique_ptr<Loop> loop;
};

}  // namespace tez
