#pragma once

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "support/ConnectFrom.h"
#include "support/Loopback.h"
#include "support/Sandbox.h"

// The real server, and clients that speak to it byte by byte from loopback addresses of their own choosing.
namespace tez {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// A sanitiser keeps freed memory aside for a while, and adds its own.
constexpr double kSanitiserShare = 3;
#else
constexpr double kSanitiserShare = 1;
#endif

// Connections from the given addresses that each send their request again once its whole answer has come: at once,
// or at the next of ticks `every` apart, which they share. One that the server closes connects again. They run on a
// thread of their own for as long as this lives.
class RequestLoops {
 public:
  RequestLoops(int port, std::vector<std::string> from, std::function<std::string(std::size_t)> request,
               std::chrono::milliseconds every = std::chrono::milliseconds(0))
      : port(port), from(std::move(from)), request(std::move(request)), every(every) {
    thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
  }
  RequestLoops(const RequestLoops&) = delete;

  int Answers() const { return answers; }

 private:
  struct Loop {
    int socket = -1;
    std::string heard;
    bool waiting = false;
  };

  void Run(const std::stop_token& stop) {
    std::vector<Loop> loops(from.size());
    const auto begin = [&](std::size_t i) {
      Loop& loop = loops[i];
      if (loop.socket < 0) loop.socket = ConnectFrom(from[i].c_str(), port);
      const std::string text = request(i);
      loop.waiting = loop.socket >= 0 && send(loop.socket, text.data(), text.size(), MSG_NOSIGNAL) > 0;
      loop.heard.clear();
    };
    for (std::size_t i = 0; i < loops.size(); ++i) begin(i);
    auto tick = std::chrono::steady_clock::now() + every;
    std::vector<pollfd> watched(loops.size());
    while (!stop.stop_requested()) {
      for (std::size_t i = 0; i < loops.size(); ++i) watched[i] = {.fd = loops[i].socket, .events = POLLIN};
      poll(watched.data(), watched.size(), 5);
      for (std::size_t i = 0; i < loops.size(); ++i) {
        Loop& loop = loops[i];
        if (loop.socket >= 0 && watched[i].revents != 0) {
          char piece[64 << 10];
          const ssize_t got = recv(loop.socket, piece, sizeof piece, MSG_DONTWAIT);
          if (got <= 0) {
            close(std::exchange(loop.socket, -1));
            loop.waiting = false;
          } else {
            loop.heard.append(piece, static_cast<std::size_t>(got));
            if (Whole(loop.heard)) {
              ++answers;
              loop.waiting = false;
            }
          }
        }
        if (!loop.waiting && every.count() == 0) begin(i);
      }
      if (every.count() > 0 && std::chrono::steady_clock::now() >= tick) {
        for (std::size_t i = 0; i < loops.size(); ++i) {
          if (!loops[i].waiting) begin(i);
        }
        tick += every;
      }
    }
    for (const Loop& loop : loops) {
      if (loop.socket >= 0) close(loop.socket);
    }
  }

  static bool Whole(const std::string& reply) {
    const std::size_t end = reply.find("\r\n\r\n");
    const std::size_t length = reply.find("Content-Length: ");
    return end != std::string::npos && length < end && reply.size() >= end + 4 + std::stoul(reply.substr(length + 16));
  }

  const int port;
  const std::vector<std::string> from;
  const std::function<std::string(std::size_t)> request;
  const std::chrono::milliseconds every;
  std::atomic<int> answers = 0;
  std::jthread thread;
};

class RawClientsTest : public testing::Test {
 protected:
  using Clock = std::chrono::steady_clock;
  using json = nlohmann::json;

  void Serve(const std::vector<std::string>& options = {}) {
    ASSERT_TRUE(server.Start(options)) << server.Log();
    port = std::stoi(server.url.substr(server.url.rfind(':') + 1));
  }

  // A connection from that address, or -1.
  int Connect(const char* from = "127.0.0.2") const { return ConnectFrom(from, port); }

  // Whether the server has left the connection open, waiting at most that long for it to close.
  static bool StaysOpen(int socket, std::chrono::milliseconds wait = std::chrono::milliseconds(0)) {
    pollfd watched{.fd = socket, .events = POLLIN};
    if (poll(&watched, 1, static_cast<int>(wait.count())) == 0) return true;
    char byte;
    return recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
  }

  // Whether the server has read all that was sent on this connection: its end of it, as the kernel lists the
  // connections, holds nothing unread. A request read whole is one that the server has begun to serve.
  static bool ReadByTheServer(int socket) {
    sockaddr_in ours{}, theirs{};
    socklen_t size = sizeof ours;
    getsockname(socket, reinterpret_cast<sockaddr*>(&ours), &size);
    size = sizeof theirs;
    getpeername(socket, reinterpret_cast<sockaddr*>(&theirs), &size);
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line)) {
      unsigned localAddress = 0, localPort = 0, remoteAddress = 0, remotePort = 0, state = 0;
      unsigned long sendQueue = 0, unread = 0;
      if (std::sscanf(line.c_str(), " %*d: %8X:%4X %8X:%4X %2X %lX:%lX", &localAddress, &localPort, &remoteAddress,
                      &remotePort, &state, &sendQueue, &unread) != 7) {
        continue;
      }
      if (localAddress == theirs.sin_addr.s_addr && localPort == ntohs(theirs.sin_port) &&
          remoteAddress == ours.sin_addr.s_addr && remotePort == ntohs(ours.sin_port)) {
        return unread == 0;
      }
    }
    return false;
  }

  static bool Send(int socket, std::string_view text) {
    return send(socket, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
  }

  // The player's request, on 127.0.0.1, and how long it took.
  std::pair<json, Clock::duration> Post(const std::string& operation, const json& body,
                                        const std::string& session = "") {
    httplib::Client player(server.url);
    player.set_connection_timeout(std::chrono::seconds(10));
    player.set_read_timeout(std::chrono::seconds(10));
    player.set_write_timeout(std::chrono::seconds(10));
    const auto begun = Clock::now();
    const auto reply =
        player.Post("/v1/" + operation, {{"Authorization", "Bearer " + session}}, body.dump(), "application/json");
    return {reply ? json::parse(reply->body) : json(), Clock::now() - begun};
  }

  // In megabytes, now or at the most so far.
  double ServerMemory(const char* field = "VmRSS:") const {
    std::ifstream status(fmt::format("/proc/{}/status", server.Process()));
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with(field)) return std::stod(line.substr(std::strlen(field))) / 1024;
    }
    return 0;
  }

  static std::string Request(const std::string& operation, const std::string& body, const std::string& session = "") {
    return fmt::format(
        "POST /v1/{} HTTP/1.1\r\nHost: tezmind\r\nAuthorization: Bearer {}\r\nContent-Length: {}\r\n\r\n{}", operation,
        session, body.size(), body);
  }

  // One whole reply, head and body, read in pieces of `piece` bytes with `pause` between them. Shorter if the
  // connection ends first, or nothing is heard for 10 s.
  static std::string ReadReply(int socket, std::size_t piece = 64 << 10,
                               std::chrono::milliseconds pause = std::chrono::milliseconds(0)) {
    std::string reply;
    std::size_t whole = std::string::npos;
    while (reply.size() < whole) {
      pollfd watched{.fd = socket, .events = POLLIN};
      if (poll(&watched, 1, 10'000) != 1) break;
      std::string more(piece, '\0');
      const ssize_t got = recv(socket, more.data(), more.size(), 0);
      if (got <= 0) break;
      reply.append(more, 0, static_cast<std::size_t>(got));
      if (const std::size_t end = reply.find("\r\n\r\n"); whole == std::string::npos && end != std::string::npos) {
        std::smatch length;
        const std::string head = reply.substr(0, end);
        whole = std::regex_search(head, length, std::regex("Content-Length: (\\d+)")) ? end + 4 + std::stoul(length[1])
                                                                                      : std::string::npos;
      }
      std::this_thread::sleep_for(pause);
    }
    return reply;
  }

  // Whether the server has begun to answer on each of these connections, or closed it, within that time.
  static bool Answered(const std::vector<int>& sockets, std::chrono::seconds limit) {
    const auto giveUp = Clock::now() + limit;
    return std::ranges::all_of(sockets, [&](int socket) {
      pollfd watched{.fd = socket, .events = POLLIN};
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - Clock::now());
      return poll(&watched, 1, static_cast<int>(std::max(left, std::chrono::milliseconds(0)).count())) == 1;
    });
  }

  static json BodyOf(const std::string& reply) {
    const std::size_t end = reply.find("\r\n\r\n");
    return end == std::string::npos ? json() : json::parse(reply.substr(end + 4), nullptr, false);
  }

  // An anonymous account that holds nearly all that one may, and its session.
  std::string BigAccount() {
    const auto [session, took] =
        Post("authenticate/anonymous", {{"anonymousId", std::string(32, 'b')}, {"forceCreate", true}});
    const std::string id = session["data"]["sessionId"];
    for (int i = 0; i < 4; ++i) {
      const json stored = Post("entity/store",
                               {{"entityId", fmt::format("e{}", i)},
                                {"entityType", "Scores"},
                                {"version", 0},
                                {"data", {{"rows", std::string(120 << 10, 'a' + i)}}}},
                               id)
                              .first;
      EXPECT_EQ(stored["status"], 200) << stored;
    }
    return id;
  }

  ScratchDirectory scratch;
  ServerProcess server{scratch.path / "server"};
  int port = 0;
  const json ada = {{"email", "ada@example.org"}, {"password", "correct horse"}};
};

}  // namespace tez
