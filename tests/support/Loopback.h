#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <cstdint>

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

// What the game talks to in the tests, all on loopback.
namespace tez {

// The game's HTTP client needs a Qt application to exist while this lives.
std::shared_ptr<void> StartQt();

// A socket that listens on a free port of 127.0.0.1. Throws std::system_error, naming `what`.
struct LoopbackListener {
  int socket;
  std::uint16_t port;
};
LoopbackListener ListenOnLoopback(int backlog, const char* what);

// The real tezmind-server, which logs to server.log in its directory.
class ServerProcess {
 public:
  explicit ServerProcess(std::filesystem::path directory) : directory(std::move(directory)) {}
  ServerProcess(const ServerProcess&) = delete;
  ~ServerProcess() { Kill(); }

  // On the port that it had before, if any. False when it exits instead.
  bool Start(const std::vector<std::string>& options = {});
  void Kill();
  // Asks it to stop, and returns its exit code.
  int Stop();
  std::string Log() const;
  pid_t Process() const { return process; }

  const std::filesystem::path directory;
  std::string url;
  // The soft and hard limits of open files that it starts with, when not those of this process.
  std::optional<std::pair<rlim_t, rlim_t>> openFiles;

 private:
  int End(int signal);

  pid_t process = 0;
};

// An HTTP server in this process. Add its routes, then Start.
class WebServer {
 public:
  WebServer();
  ~WebServer();

  void Start();

  const std::unique_ptr<httplib::Server> routes;
  std::string url;

 private:
  std::jthread thread;
};

// An SMTP relay that keeps what it is given.
class Mailbox {
 public:
  Mailbox();
  ~Mailbox();

  // The whole conversation so far, as the sender spoke it.
  std::string Received();

  std::string url;

 private:
  void Converse(int connection);

  int listener;
  std::mutex mutex;
  std::string received;
  std::jthread thread;
};

}  // namespace tez
