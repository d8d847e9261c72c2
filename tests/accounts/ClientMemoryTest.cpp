#include <fmt/core.h>
#include <gmock/gmock.h>
#include <linux/sockios.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "RawClients.h"

// What clients make the server hold, on one budget: heads and bodies arriving, bodies waiting for a worker or with one,
// answers that nobody takes, and the password hashes' memory. Past it the largest holder gives way, and is told so.
namespace tez {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

class ClientMemoryTest : public RawClientsTest {
 protected:
  // An account made from that address, and the request that signs in to it.
  std::string AccountOf(const std::string& from) {
    const json account = {{"email", from + "@example.org"}, {"password", "theirs"}};
    json signUp = account;
    signUp["forceCreate"] = true;
    const int socket = Connect(from.c_str());
    Send(socket, Request("authenticate/email", signUp.dump()));
    EXPECT_EQ(BodyOf(ReadReply(socket))["status"], 200);
    close(socket);
    return Request("authenticate/email", account.dump());
  }

  // Sign-ins from `senders` senders, `each` connections each, over and over: each a hash, and each sender with `each`
  // waiting or under way, so that a sender with more waits behind them all.
  std::unique_ptr<RequestLoops> Hashing(int senders, int each) {
    std::vector<std::string> from;
    std::vector<std::string> signIns;
    for (int i = 0; i < senders; ++i) {
      const std::string address = fmt::format("127.0.9.{}", 1 + i);
      const std::string signIn = AccountOf(address);
      for (int j = 0; j < each; ++j) {
        from.push_back(address);
        signIns.push_back(signIn);
      }
    }
    return std::make_unique<RequestLoops>(port, from, [signIns](std::size_t i) { return signIns[i]; });
  }

  // The answers that come on the connection, up to `count`, until the server closes it or falls silent for 10 s.
  static std::vector<std::string> Replies(int socket, std::size_t count) {
    std::vector<std::string> replies;
    std::string heard;
    pollfd watched{.fd = socket, .events = POLLIN};
    for (std::string piece(64 << 10, '\0'); replies.size() < count && poll(&watched, 1, 10'000) == 1;) {
      const ssize_t got = recv(socket, piece.data(), piece.size(), 0);
      if (got <= 0) break;
      heard.append(piece, 0, static_cast<std::size_t>(got));
      for (std::size_t end; (end = heard.find("\r\n\r\n")) != std::string::npos;) {
        const std::size_t length = heard.find("Content-Length: ");
        const std::size_t whole = length < end ? end + 4 + std::stoul(heard.substr(length + 16)) : end + 4;
        if (heard.size() < whole) break;
        replies.push_back(heard.substr(0, whole));
        heard.erase(0, whole);
      }
    }
    return replies;
  }

  // The status of the answer that comes on the connection, or 0; the workers may first end the hashes under way.
  static int StatusOf(int socket) {
    if (!Answered({socket}, 2min)) return 0;
    const json body = BodyOf(ReadReply(socket));
    return body.is_object() ? body.value("status", 0) : 0;
  }

  // A sign-in whose body is padded to that size: it waits among the strangers' hashes.
  static std::string PaddedSignIn(std::size_t size) {
    const std::string start = R"({"email":"nobody@example.org","password":"x","pad":")";
    return Request("authenticate/email", start + std::string(size - start.size() - 2, 'p') + "\"}");
  }

  // Until the server has read all that was sent on each of these connections: none of it is left on this side, nor
  // unread on the server's.
  static void AwaitRead(const std::vector<int>& sockets) {
    for (const auto giveUp = Clock::now() + 10s; Clock::now() < giveUp; std::this_thread::sleep_for(20ms)) {
      if (std::ranges::all_of(sockets, [](int socket) {
            int unsent = 0;
            return ioctl(socket, SIOCOUTQ, &unsent) == 0 && unsent == 0 && ReadByTheServer(socket);
          })) {
        return;
      }
    }
  }

  static void Reset(int socket) {
    ResetOnClose(socket);
    close(socket);
  }

  // What came on the connection within that time, without waiting for more.
  static std::string HeardWithin(int socket, std::chrono::milliseconds wait) {
    std::string heard;
    pollfd watched{.fd = socket, .events = POLLIN};
    for (char piece[4096]; poll(&watched, 1, static_cast<int>(wait.count())) == 1;) {
      const ssize_t got = recv(socket, piece, sizeof piece, 0);
      if (got <= 0) break;
      heard.append(piece, static_cast<std::size_t>(got));
      wait = 100ms;
    }
    return heard;
  }
};

// Readers of a large state that ask for it many times over and never read: once the kernel holds all it takes of the
// answers, those that wait for them are held within the budget, and those that do not fit are refused in words.
TEST_F(ClientMemoryTest, AnswersThatNobodyTakesAreHeldWithinTheBudget) {
  Serve({"--client-memory", "1"});
  const std::string session = BigAccount();
  std::string reads;
  for (int i = 0; i < 16; ++i) reads += Request("user/state", "{}", session);
  std::vector<int> readers;
  for (int i = 0; i < 8; ++i) {
    readers.push_back(ConnectFrom(fmt::format("127.0.0.{}", 10 + i).c_str(), port, 4096));
    Send(readers.back(), reads);
  }
  // The workers make the answers, and the kernel takes what it holds of each connection's: 16 answers are more.
  std::this_thread::sleep_for(3s * kSanitiserShare);
  EXPECT_EQ(Post("config/read", json::object()).first["status"], 200) << "the owner is served";
  // Each connection's answers in turn: whole, until one that did not fit, which says so and is the last.
  int refused = 0;
  for (const int socket : readers) {
    const std::vector<std::string> replies = Replies(socket, 16);
    EXPECT_THAT(replies, testing::Not(testing::IsEmpty()));
    // An answer on its way is not cut off for a newer one of the same size.
    EXPECT_TRUE(replies.size() == 16 || replies.back().starts_with("HTTP/1.1 503")) << replies.size() << " whole";
    for (const std::string& reply : replies) {
      if (reply.starts_with("HTTP/1.1 200")) {
        EXPECT_EQ(BodyOf(reply)["data"]["entities"].size(), 4U);
        continue;
      }
      EXPECT_EQ(&reply, &replies.back()) << "it is the last";
      EXPECT_THAT(reply, testing::StartsWith("HTTP/1.1 503"));
      EXPECT_THAT(reply, testing::HasSubstr("Retry-After: 5\r\n"));
      EXPECT_THAT(reply, testing::HasSubstr("Connection: close\r\n"));
      EXPECT_EQ(BodyOf(reply)["reason_code"], 40000);
      ++refused;
    }
    close(socket);
  }
  EXPECT_GT(refused, 0) << "two answers fit, and eight wait";
}

// Bodies whole and waiting behind the one worker's hashes, whose clients reset: they go at once, and those that the
// workers have still count until the worker has let them go, so a flood of them stays within the budget.
TEST_F(ClientMemoryTest, AbandonedBodiesGoAtOnceAndCountUntilTheWorkerLetsThemGo) {
  Serve({"--client-memory", "64", "--workers", "1"});
  auto hashing = Hashing(1, 8);
  std::this_thread::sleep_for(300ms);
  [[maybe_unused]] const double before = ServerMemory();
  const std::string body = PaddedSignIn(1 << 20);
  for (int wave = 0; wave < 3; ++wave) {
    std::vector<int> abandoned;
    for (int i = 0; i < 24; ++i) {
      abandoned.push_back(Connect(fmt::format("127.0.{}.{}", 10 + wave, 1 + i % 2).c_str()));
      Send(abandoned.back(), body);
    }
    AwaitRead(abandoned);
    for (const int socket : abandoned) Reset(socket);
    std::this_thread::sleep_for(300ms);
  }
  // What was freed is kept for the next bodies for a second, then goes back to the system on a worker, which takes
  // its turn beside the hashes.
  std::this_thread::sleep_for(2s);
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
  EXPECT_LT(ServerMemory() - before, 24) << "72 bodies of 1 MiB abandoned behind hashes";
#endif
  const int socket = Connect("127.0.0.30");
  Send(socket, PaddedSignIn(600 << 10));
  hashing.reset();
  const int status = StatusOf(socket);
  EXPECT_TRUE(status != 0 && status != 503) << "a body that comes now is taken and served: " << status;
  close(socket);
}

// A body that gives way to its own last bytes is refused like any other, never passed on empty: beside two bodies of
// the same sender that wait whole for the worker, it is the largest.
TEST_F(ClientMemoryTest, ABodyEvictedByItsOwnLastBytesIsRefusedAsBusy) {
  Serve({"--client-memory", "1", "--workers", "1"});
  auto hashing = Hashing(8, 1);
  std::this_thread::sleep_for(300ms);
  std::vector<int> waiting;
  for (int i = 0; i < 2; ++i) {
    waiting.push_back(Connect("127.0.0.20"));
    Send(waiting.back(), PaddedSignIn(250 << 10));
  }
  AwaitRead(waiting);
  const int arriving = Connect("127.0.0.20");
  const std::string request = Request("user/state", "{\"a\":\"" + std::string((530 << 10) - 8, 'x') + "\"}");
  Send(arriving, request.substr(0, request.size() - (8 << 10)));
  AwaitRead({arriving});
  Send(arriving, request.substr(request.size() - (8 << 10)));
  const std::string reply = ReadReply(arriving);
  EXPECT_THAT(reply, testing::StartsWith("HTTP/1.1 503"));
  EXPECT_THAT(reply, testing::HasSubstr("Retry-After: 5\r\n"));
  EXPECT_EQ(BodyOf(reply)["reason_code"], 40000);
  close(arriving);
  hashing.reset();
  for (const int socket : waiting) {
    const int status = StatusOf(socket);
    EXPECT_TRUE(status != 0 && status != 503) << "the bodies that fitted were served: " << status;
    close(socket);
  }
}

// The hashes' memory is on the budget: however many workers, they hash in what it has room for, and every sign-in
// is answered.
TEST_F(ClientMemoryTest, TheHashesTakeNoMoreMemoryThanTheBudgetOnAnyNumberOfWorkers) {
  Serve({"--client-memory", "80", "--workers", "16"});
  const std::string signIn = AccountOf("127.0.0.9");
  std::this_thread::sleep_for(300ms);
  const double before = ServerMemory("VmHWM:");
  std::vector<int> signIns;
  for (int i = 0; i < 24; ++i) {
    signIns.push_back(Connect(fmt::format("127.0.1.{}", 1 + i % 16).c_str()));
    Send(signIns.back(), signIn);
  }
  for (const int socket : signIns) {
    EXPECT_EQ(StatusOf(socket), 200);
    close(socket);
  }
  EXPECT_LT(ServerMemory("VmHWM:") - before, 80 * kSanitiserShare) << "16 workers of 19 MiB each, on 80 MiB";
}

// Guesses of one sender at one account that wait for each other's outcome near its bound: the worker that waits holds
// no hash memory that the guess under way needs, on a budget with room for one hash at a time, and each is answered.
TEST_F(ClientMemoryTest, AGuessThatWaitsForAnothersOutcomeLeavesItRoomToHash) {
  Serve({"--client-memory", "40", "--workers", "4"});
  AccountOf("127.0.0.9");
  const std::string guess =
      Request("authenticate/email", json{{"email", "127.0.0.9@example.org"}, {"password", "guess"}}.dump());
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(round);
    const std::string from = fmt::format("127.0.3.{}", 1 + round);
    // All but the last guess that the sender may make, one by one: the worker that hashed the last keeps its memory.
    for (int i = 0; i < 9; ++i) {
      const int socket = Connect(from.c_str());
      Send(socket, guess);
      EXPECT_EQ(BodyOf(ReadReply(socket))["reason_code"], 40307);
      close(socket);
    }
    std::vector<int> together;
    for (int i = 0; i < 8; ++i) {
      together.push_back(Connect(from.c_str()));
      Send(together.back(), guess);
    }
    EXPECT_TRUE(Answered(together, 20s)) << "every guess is answered";
    for (const int socket : together) close(socket);
  }
}

// A client that waits to be told to send its body is told to, or answered at once.
TEST_F(ClientMemoryTest, AClientThatExpectsToBeToldToSendItsBodyIsTold) {
  Serve({"--client-memory", "1"});
  const auto head = [](const std::string& expect, std::size_t length) {
    return fmt::format("POST /v1/config/read HTTP/1.1\r\nHost: tezmind\r\nExpect: {}\r\nContent-Length: {}\r\n\r\n",
                       expect, length);
  };
  // What the same sender already holds: the larger part of its share.
  const int holding = Connect("127.0.0.20");
  Send(holding, fmt::format("POST /v1/config/read HTTP/1.1\r\nHost: tezmind\r\nContent-Length: {}\r\n\r\n{}", 900 << 10,
                            std::string(600 << 10, ' ')));
  AwaitRead({holding});
  // The holder keeps its pace only for a moment: its case comes first.
  const struct {
    const char* what;
    std::string head;
    const char* from;
    const char* first;
  } cases[] = {
      {"beyond the sender's share", head("100-continue", 600 << 10), "127.0.0.20", "HTTP/1.1 417"},
      {"a body that is welcome", head("100-continue", 2), "127.0.0.10", "HTTP/1.1 100 Continue\r\n\r\n"},
      {"in capitals", head("100-Continue", 2), "127.0.0.10", "HTTP/1.1 100 Continue\r\n\r\n"},
      {"a body too large", head("100-continue", 2 << 20), "127.0.0.10", "HTTP/1.1 413"},
      {"an expectation that the server does not know", head("something-else", 2), "127.0.0.10", "HTTP/1.1 417"},
  };
  for (const auto& [what, request, from, first] : cases) {
    SCOPED_TRACE(what);
    const int socket = Connect(from);
    Send(socket, request);
    const std::string heard = HeardWithin(socket, 2s);
    EXPECT_THAT(heard, testing::StartsWith(first)) << heard;
    if (heard.starts_with("HTTP/1.1 100")) {
      Send(socket, "{}");
      EXPECT_THAT(ReadReply(socket), testing::StartsWith("HTTP/1.1 200"));
    } else {
      EXPECT_THAT(heard, testing::HasSubstr("Connection: close\r\n"));
    }
    if (std::string_view(first) == "HTTP/1.1 417" && std::string_view(from) == "127.0.0.20") {
      EXPECT_THAT(heard, testing::HasSubstr("Retry-After: 5\r\n"));
      EXPECT_EQ(BodyOf(heard)["status"], 417);
    }
    close(socket);
  }
  close(holding);
}

}  // namespace
}  // namespace tez
