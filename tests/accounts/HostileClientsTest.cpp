#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <poll.h>
#include <unistd.h>

#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "support/Loopback.h"
#include "support/Sandbox.h"

// The real server under clients that are slow, idle or flooding, all from 127.0.0.2, while a player on 127.0.0.1
// is served. Only the player's own requests are timed.
namespace tez {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

class HostileClientsTest : public testing::Test {
 protected:
  void Serve(const std::vector<std::string>& options = {}) {
    ASSERT_TRUE(server.Start(options)) << server.Log();
    port = std::stoi(server.url.substr(server.url.rfind(':') + 1));
  }

  // A connection from that address, or -1.
  int Connect(const char* from = "127.0.0.2") const {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, from, &address.sin_addr);
    sockaddr_in target{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, "127.0.0.1", &target.sin_addr);
    if (bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        connect(socket, reinterpret_cast<sockaddr*>(&target), sizeof target) != 0) {
      close(socket);
      return -1;
    }
    return socket;
  }

  // Whether the server has left the connection open, waiting at most that long for it to close.
  static bool StaysOpen(int socket, std::chrono::milliseconds wait = 0ms) {
    pollfd watched{.fd = socket, .events = POLLIN};
    if (poll(&watched, 1, static_cast<int>(wait.count())) == 0) return true;
    char byte;
    return recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
  }

  static bool Send(int socket, std::string_view text) {
    return send(socket, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
  }

  // The player's request, on 127.0.0.1, and how long it took.
  std::pair<json, Clock::duration> Post(const std::string& operation, const json& body,
                                        const std::string& session = "") {
    httplib::Client player(server.url);
    player.set_connection_timeout(10s);
    player.set_read_timeout(10s);
    player.set_write_timeout(10s);
    const auto begun = Clock::now();
    const auto reply =
        player.Post("/v1/" + operation, {{"Authorization", "Bearer " + session}}, body.dump(), "application/json");
    return {reply ? json::parse(reply->body) : json(), Clock::now() - begun};
  }

  // In megabytes.
  double ServerMemory() const {
    std::ifstream status(fmt::format("/proc/{}/status", server.Process()));
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
  }

  ScratchDirectory scratch;
  ServerProcess server{scratch.path / "server"};
  int port = 0;
  const json ada = {{"email", "ada@example.org"}, {"password", "correct horse"}};
};

TEST_F(HostileClientsTest, IdleAndTricklingConnectionsDoNotKeepThePlayerWaiting) {
  Serve({"--max-connections-per-address", "200"});
  json signUp = ada;
  signUp["forceCreate"] = true;
  ASSERT_EQ(Post("authenticate/email", signUp).first["status"], 200);

  std::vector<int> idle, trickling;
  for (int i = 0; i < 100; ++i) idle.push_back(Connect());
  for (int i = 0; i < 50; ++i) trickling.push_back(Connect());
  ASSERT_THAT(idle, testing::Not(testing::Contains(-1)));
  ASSERT_THAT(trickling, testing::Not(testing::Contains(-1)));
  for (const int socket : trickling) Send(socket, "POST /v1/user/state HTTP/1.1\r\nHost: tezmind\r\n");
  std::jthread trickler([&](const std::stop_token& stop) {
    for (int line = 0; !stop.stop_requested(); ++line) {
      for (const int socket : trickling) Send(socket, fmt::format("X-Line-{}: a\r\n", line));
      std::this_thread::sleep_for(200ms);
    }
  });
  std::this_thread::sleep_for(500ms);

  const auto [session, signInTime] = Post("authenticate/email", ada);
  ASSERT_EQ(session["status"], 200) << session;
  const auto [stored, storeTime] =
      Post("entity/store", {{"entityId", "e1"}, {"entityType", "Scores"}, {"version", 0}, {"data", {{"k", 1}}}},
           session["data"]["sessionId"]);
  EXPECT_EQ(stored["status"], 200) << stored;
  EXPECT_LT(signInTime, 1s);
  EXPECT_LT(storeTime, 1s);

  trickler.request_stop();
  trickler.join();
  for (const int socket : idle) EXPECT_TRUE(StaysOpen(socket)) << "so it was open all along";
  for (const int socket : trickling) EXPECT_TRUE(StaysOpen(socket));
  for (const int socket : idle) close(socket);
  for (const int socket : trickling) close(socket);
}

TEST_F(HostileClientsTest, FloodsOfHeadersAreRefusedAndCostNoMemory) {
  Serve();
  std::string flood = "POST /v1/user/state HTTP/1.1\r\nHost: tezmind\r\n";
  for (int i = 0; i < 200'000; ++i) flood += "a: b\r\n";
  flood += "Content-Length: 2\r\n\r\n{}";

  const double before = ServerMemory();
  std::vector<std::future<std::string>> answers;
  for (int i = 0; i < 8; ++i) {
    answers.push_back(std::async(std::launch::async, [&] {
      const int socket = Connect();
      Send(socket, flood);
      char start[13] = "";
      recv(socket, start, 12, MSG_WAITALL);
      close(socket);
      return std::string(start);
    }));
  }
  for (auto& answer : answers) {
    // Or nothing at all, when the server has closed a connection that was still sending.
    EXPECT_THAT(answer.get(), testing::AnyOf("HTTP/1.1 431", "HTTP/1.1 400", "")) << "answered or refused";
  }
  EXPECT_LT(ServerMemory() - before, 16);
#ifndef __SANITIZE_ADDRESS__
  // The sanitiser's own share is nearly that much.
  EXPECT_LT(ServerMemory(), 64);
#endif

  std::string many = "POST /v1/config/read HTTP/1.1\r\nHost: tezmind\r\nContent-Length: 2\r\n";
  for (int i = 0; i < 100; ++i) many += fmt::format("X-{}: b\r\n", i);
  const int socket = Connect();
  Send(socket, many + "\r\n{}");
  char reply[512] = "";
  recv(socket, reply, sizeof reply - 1, MSG_WAITALL);
  close(socket);
  EXPECT_THAT(reply, testing::StartsWith("HTTP/1.1 400"));
  EXPECT_THAT(reply, testing::HasSubstr("too many headers"));
  EXPECT_EQ(Post("config/read", json::object()).first["status"], 200);
}

TEST_F(HostileClientsTest, AConnectionIsCutAtItsDeadlineOrBeyondItsAddressesShare) {
  Serve({"--request-timeout", "3", "--idle-timeout", "1", "--max-connections-per-address", "4"});
  const int trickling = Connect();
  const int idle = Connect();
  const auto begun = Clock::now();
  std::optional<Clock::duration> idleFor;
  Send(trickling, "POST /v1/user/state HTTP/1.1\r\n");
  while (StaysOpen(trickling) && Clock::now() - begun < 10s) {
    Send(trickling, "X-Line: a\r\n");
    if (!idleFor && !StaysOpen(idle)) idleFor = Clock::now() - begun;
    std::this_thread::sleep_for(100ms);
  }
  const auto tricklingFor = Clock::now() - begun;
  EXPECT_GT(tricklingFor, 2900ms) << "only the deadline cuts a connection that keeps sending";
  EXPECT_LT(tricklingFor, 8s) << "the request was never whole";
  ASSERT_TRUE(idleFor) << "silent for as long";
  EXPECT_LT(*idleFor, tricklingFor);
  close(trickling);
  close(idle);

  std::vector<int> sockets;
  for (int i = 0; i < 5; ++i) sockets.push_back(Connect());
  EXPECT_TRUE(StaysOpen(sockets[3], 300ms));
  EXPECT_FALSE(StaysOpen(sockets[4], 5s)) << "the fifth from one address";
  EXPECT_EQ(Post("config/read", json::object()).first["status"], 200);
  for (const int socket : sockets) close(socket);
}

TEST_F(HostileClientsTest, SignUpsAreLimitedPerAddressAndRightPasswordsNeverAre) {
  Serve({"--sign-ups-per-address", "2", "--workers", "32"});
  const auto signUp = [&](const char* from, char id) {
    const std::string body = json{{"anonymousId", std::string(32, id)}, {"forceCreate", true}}.dump();
    const int socket = Connect(from);
    Send(socket, fmt::format("POST /v1/authenticate/anonymous HTTP/1.1\r\nHost: tezmind\r\nContent-Length: {}\r\n"
                             "Connection: close\r\n\r\n{}",
                             body.size(), body));
    std::string reply(4096, '\0');
    reply.resize(std::max<ssize_t>(0, recv(socket, reply.data(), reply.size(), MSG_WAITALL)));
    close(socket);
    return json::parse(reply.substr(std::min(reply.size(), reply.find("\r\n\r\n") + 4)), nullptr, false);
  };
  EXPECT_EQ(signUp("127.0.0.2", 'a')["status"], 200);
  EXPECT_EQ(signUp("127.0.0.2", 'b')["status"], 200);
  const json refused = signUp("127.0.0.2", 'c');
  EXPECT_EQ(refused["status"], 429);
  EXPECT_EQ(refused["reason_code"], 41003);
  EXPECT_EQ(signUp("127.0.0.2", 'a')["status"], 200) << "a log-in";
  EXPECT_EQ(signUp("127.0.0.3", 'c')["status"], 200);

  json first = ada;
  first["forceCreate"] = true;
  ASSERT_EQ(Post("authenticate/email", first).first["status"], 200);
  std::vector<std::future<json>> signIns;
  for (int i = 0; i < 32; ++i) {
    signIns.push_back(std::async(std::launch::async, [&] { return Post("authenticate/email", ada).first; }));
  }
  for (auto& signIn : signIns) EXPECT_EQ(signIn.get()["status"], 200);
}

}  // namespace
}  // namespace tez
