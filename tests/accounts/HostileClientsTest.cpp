#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <thread>

#include "RawClients.h"

// The real server under clients that are slow, idle or flooding, all from 127.0.0.2, while a player on 127.0.0.1
// is served. Only the player's own requests are timed.
namespace tez {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

class HostileClientsTest : public RawClientsTest {};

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
  // Well before the held connections time out, and for what a busy machine adds: the benchmark holds it to a second.
  EXPECT_LT(signInTime, 5s);
  EXPECT_LT(storeTime, 5s);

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
  // Untimed: the answer is read however long the hashing takes, and the connection is then closed by the server.
  const auto ask = [&](const char* from, const std::string& operation, const json& request) {
    const std::string body = request.dump();
    const int socket = Connect(from);
    Send(socket, fmt::format("POST /v1/{} HTTP/1.1\r\nHost: tezmind\r\nContent-Length: {}\r\n"
                             "Connection: close\r\n\r\n{}",
                             operation, body.size(), body));
    std::string reply(4096, '\0');
    reply.resize(std::max<ssize_t>(0, recv(socket, reply.data(), reply.size(), MSG_WAITALL)));
    close(socket);
    return json::parse(reply.substr(std::min(reply.size(), reply.find("\r\n\r\n") + 4)), nullptr, false);
  };
  const auto signUp = [&](const char* from, char id) {
    return ask(from, "authenticate/anonymous", {{"anonymousId", std::string(32, id)}, {"forceCreate", true}});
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
  // As many as one address may hold open; on a busy machine their 32 hashes may take longer than a client would
  // wait for one, which is not what is asked here.
  for (int i = 0; i < 32; ++i) {
    signIns.push_back(std::async(std::launch::async, [&] { return ask("127.0.0.1", "authenticate/email", ada); }));
  }
  for (auto& signIn : signIns) EXPECT_EQ(signIn.get()["status"], 200);
}

TEST_F(HostileClientsTest, HeldConnectionsFromManyAddressesMakeRoomForThePlayer) {
  // Without room made, the player would wait until held connections fall idle for this long.
  Serve({"--max-connections", "120", "--max-connections-per-address", "8", "--idle-timeout", "30"});
  const std::string cheap = "GET /nothing HTTP/1.1\r\nHost: tezmind\r\n\r\n";
  std::vector<int> held;
  std::vector<std::string> replies;
  for (int address = 0; address < 20; ++address) {
    for (int i = 0; i < 8; ++i) {
      const int socket = Connect(fmt::format("127.0.0.{}", 10 + address).c_str());
      ASSERT_GE(socket, 0);
      // Answered before the next comes, so that the connections fall idle in the order they came.
      Send(socket, cheap);
      replies.push_back(ReadReply(socket));
      held.push_back(socket);
    }
  }

  const auto [signUp, signUpTime] =
      Post("authenticate/anonymous", {{"anonymousId", std::string(32, 'p')}, {"forceCreate", true}});
  ASSERT_EQ(signUp["status"], 200) << signUp;
  const auto [stored, storeTime] =
      Post("entity/store", {{"entityId", "e1"}, {"entityType", "Scores"}, {"version", 0}, {"data", {{"k", 1}}}},
           signUp["data"]["sessionId"]);
  EXPECT_EQ(stored["status"], 200) << stored;
  // At once, but for what a busy machine adds: the benchmark holds it to a second.
  EXPECT_LT(signUpTime, 5s);
  EXPECT_LT(storeTime, 5s);
  // An answer given at the cap says that its connection closes, and such connections make room first: those kept
  // alive before the cap was reached are not closed without a word.
  EXPECT_THAT(replies.front(), testing::Not(testing::HasSubstr("Connection: close")));
  EXPECT_TRUE(StaysOpen(held.front())) << "kept alive before the cap";
  EXPECT_THAT(replies.back(), testing::HasSubstr("Connection: close\r\n"));
  EXPECT_FALSE(StaysOpen(held.back(), 2s)) << "told at the cap that it closes";
  for (const int socket : held) close(socket);
}

TEST_F(HostileClientsTest, WhenEveryConnectionIsBusyANewOneIsRefusedAtOnce) {
  // A relay that never answers keeps the one worker on the first reset mail for its 5 s, and the others wait.
  const LoopbackListener relay = ListenOnLoopback(16, "a silent relay");
  Serve({"--max-connections", "4", "--workers", "1", "--smtp-url", fmt::format("smtp://127.0.0.1:{}", relay.port),
         "--mail-from", "game@example.org"});
  json signUp = ada;
  signUp["forceCreate"] = true;
  ASSERT_EQ(Post("authenticate/email", signUp).first["status"], 200);
  std::vector<int> busy;
  for (int i = 0; i < 4; ++i) {
    busy.push_back(Connect(fmt::format("127.0.0.{}", 10 + i).c_str()));
    Send(busy.back(), Request("password/reset", json{{"email", ada["email"]}}.dump()));
  }
  // Once the server has read all four, well within the first mail's 5 s.
  for (const auto giveUp = Clock::now() + 4s; !std::ranges::all_of(busy, ReadByTheServer) && Clock::now() < giveUp;) {
    std::this_thread::sleep_for(20ms);
  }
  ASSERT_TRUE(std::ranges::all_of(busy, ReadByTheServer)) << "the server read the four requests";
  const int newcomer = Connect("127.0.0.20");
  const auto begun = Clock::now();
  const std::string refusal = ReadReply(newcomer);
  EXPECT_LT(Clock::now() - begun, 1s);
  EXPECT_THAT(refusal, testing::StartsWith("HTTP/1.1 503"));
  EXPECT_THAT(refusal, testing::HasSubstr("Retry-After: 5\r\n"));
  EXPECT_EQ(BodyOf(refusal)["reason_code"], 40000);
  EXPECT_FALSE(StaysOpen(newcomer, 1s));
  close(newcomer);

  // The mails of clients that have gone are not sent, so their places come free once the first is over. They reset
  // their connections: a client that only shuts its side after a whole request still gets its answer.
  for (const int socket : busy) {
    ResetOnClose(socket);
    close(socket);
  }
  // Asked on sockets of its own, which a refusal may close while the request is still being written.
  std::string read;
  for (const auto giveUp = Clock::now() + 15s; !read.starts_with("HTTP/1.1 200") && Clock::now() < giveUp;) {
    std::this_thread::sleep_for(250ms);
    const int socket = Connect("127.0.0.30");
    Send(socket, Request("config/read", "{}"));
    read = ReadReply(socket);
    close(socket);
  }
  EXPECT_THAT(read, testing::StartsWith("HTTP/1.1 200"));
  close(relay.socket);
}

TEST_F(HostileClientsTest, AnAccountHoldsLittleAndSlowReadersOfItsStateHoldLittleMemory) {
  Serve();
  const std::string session = BigAccount();
  const json refused = Post("entity/store",
                            {{"entityId", "e9"},
                             {"entityType", "Scores"},
                             {"version", 0},
                             {"data", {{"rows", std::string(120 << 10, 'z')}}}},
                            session)
                           .first;
  EXPECT_EQ(refused["status"], 413);
  EXPECT_EQ(refused["reason_code"], 41002);
  EXPECT_THAT(refused["status_message"], testing::HasSubstr("at most 512 KiB"));
  EXPECT_EQ(
      Post("entity/store",
           {{"entityId", "e0"}, {"entityType", "Scores"}, {"version", 1}, {"data", {{"rows", "shorter"}}}}, session)
          .first["status"],
      200)
      << "an account may always shrink";

  const double before = ServerMemory();
  std::vector<int> readers;
  for (int i = 0; i < 16; ++i) {
    readers.push_back(Connect());
    Send(readers.back(), Request("user/state", "{}", session));
  }
  // Their replies are made before anything is measured: under a sanitiser on a busy machine that takes the workers
  // longer than the player would wait, and the player's request would queue behind them.
  ASSERT_TRUE(Answered(readers, 2min));
  const auto [signIn, signInTime] =
      Post("authenticate/anonymous", {{"anonymousId", std::string(32, 'o')}, {"forceCreate", true}});
  EXPECT_EQ(signIn["status"], 200) << "another player";
#ifndef __SANITIZE_THREAD__
  // Under that sanitiser, making 16 states of 480 KiB takes the workers seconds. Otherwise it is at once, but for what
  // a busy machine adds.
  EXPECT_LT(signInTime, 5s);
#endif
  EXPECT_LT(ServerMemory() - before, 32 * kSanitiserShare) << "16 replies of 480 KiB, made once each";
  const std::string whole = ReadReply(readers.front());
  EXPECT_EQ(BodyOf(whole)["data"]["entities"].size(), 4U);
  for (const int socket : readers) close(socket);
}

TEST_F(HostileClientsTest, DeepOrCrowdedJsonIsRefusedBeforeItIsBuilt) {
  Serve({"--workers", "8"});
  const double before = ServerMemory("VmHWM:");
  const auto crowd = [](const std::string& item) {
    std::string text = "{\"a\":[";
    while (text.size() < (1 << 20) - 8) text += item + ',';
    return text + item + "]}";
  };
  for (const std::string& flood : {std::string(1 << 20, '['), crowd("0"), crowd("[]")}) {
    std::vector<std::future<json>> answers;
    for (int i = 0; i < 16; ++i) {
      answers.push_back(std::async(std::launch::async, [&, i] {
        const int socket = Connect(i % 2 ? "127.0.0.2" : "127.0.0.3");
        Send(socket, Request("user/state", flood));
        const std::string reply = ReadReply(socket);
        close(socket);
        return BodyOf(reply);
      }));
    }
    for (auto& answer : answers) EXPECT_THAT(answer.get()["status"], testing::AnyOf(400, 413));
  }
  EXPECT_LT(ServerMemory("VmHWM:") - before, 32 * kSanitiserShare) << "refused as they arrive";
  EXPECT_EQ(Post("config/read", json::object()).first["status"], 200);
}

TEST_F(HostileClientsTest, NulBytesInAHeaderAPathOrABodyAreRefused) {
  Serve();
  const auto [signUp, took] =
      Post("authenticate/anonymous", {{"anonymousId", std::string(32, 'n')}, {"forceCreate", true}});
  const std::string session = signUp["data"]["sessionId"];
  using namespace std::string_literals;
  const std::string name = R"({"playerName":"first"})";
  for (const std::string& request :
       {"POST /v1/user/state HTTP/1.1\r\nHost: tezmind\r\nAuthorization: Bearer "s + session +
            "\0junk\r\nContent-Length: 2\r\n\r\n{}"s,
        "POST /v1/user/state\0junk HTTP/1.1\r\nHost: tezmind\r\nAuthorization: Bearer "s + session +
            "\r\nContent-Length: 2\r\n\r\n{}"s,
        "POST /v1/user/state%00junk HTTP/1.1\r\nHost: tezmind\r\nAuthorization: Bearer "s + session +
            "\r\nContent-Length: 2\r\n\r\n{}"s,
        "POST /v1/user/state HTTP/1.1\r\nHost: tezmind\r\nX-Na\0me: a\r\nAuthorization: Bearer "s + session +
            "\r\nContent-Length: 2\r\n\r\n{}"s,
        Request("user/name", name + "\0"s + R"({"playerName":"second"})", session)}) {
    SCOPED_TRACE(request);
    const int socket = Connect();
    Send(socket, request);
    const std::string reply = ReadReply(socket);
    close(socket);
    EXPECT_THAT(reply, testing::StartsWith("HTTP/1.1 400"));
  }
  const int socket = Connect();
  Send(socket, Request("user/state", "{}", session));
  EXPECT_EQ(BodyOf(ReadReply(socket))["data"]["playerName"], "") << "no name was stored";
  close(socket);
}

TEST_F(HostileClientsTest, AStoppingServerFinishesWhatHasBegunAndClosesTheRest) {
  Serve();
  const std::string session = BigAccount();
  const int idle = Connect();
  Send(idle, "GET /nothing HTTP/1.1\r\nHost: tezmind\r\n\r\n");
  ReadReply(idle);
  std::vector<int> readers;
  for (int i = 0; i < 8; ++i) {
    readers.push_back(Connect());
    Send(readers.back(), Request("user/state", "{}", session));
  }
  // Into another account: the readers' answers hold four entities whether a worker takes them before or after it.
  const std::string other =
      Post("authenticate/anonymous", {{"anonymousId", std::string(32, 'o')}, {"forceCreate", true}})
          .first["data"]["sessionId"];
  const std::string store =
      Request("entity/store",
              json{{"entityId", "late"}, {"entityType", "Scores"}, {"version", 0}, {"data", {{"k", 1}}}}.dump(), other);
  const int storing = Connect();
  Send(storing, store.substr(0, store.size() - 10));
  std::this_thread::sleep_for(500ms);

  kill(server.Process(), SIGTERM);
  std::this_thread::sleep_for(200ms);
  Send(storing, store.substr(store.size() - 10));
  std::vector<std::future<std::string>> replies;
  for (const int socket : readers) {
    replies.push_back(std::async(std::launch::async, [socket] { return ReadReply(socket, 16 << 10, 10ms); }));
  }
  const std::string stored = ReadReply(storing);
  EXPECT_THAT(stored, testing::HasSubstr("Connection: close\r\n"));
  EXPECT_EQ(BodyOf(stored)["status"], 200) << stored;
  for (auto& reply : replies) {
    const std::string whole = reply.get();
    EXPECT_EQ(BodyOf(whole)["data"]["entities"].size(), 4U) << "the whole body, of " << whole.size() << " bytes";
  }
  EXPECT_FALSE(StaysOpen(idle, 1s)) << "it waited for no request";
  EXPECT_LT(Connect("127.0.0.4"), 0) << "nothing new is accepted";
  EXPECT_EQ(server.Stop(), 0);
  for (const int socket : readers) close(socket);
  close(storing);
  close(idle);
}

TEST_F(HostileClientsTest, AClientThatHasGoneIsClosedAtOnceAndHoldsNoPlace) {
  // Without the look at each client, these would wait out the idle timeout with their half requests.
  Serve({"--max-connections", "8", "--idle-timeout", "30"});
  std::vector<int> ghosts;
  for (int i = 0; i < 8; ++i) {
    ghosts.push_back(Connect(fmt::format("127.0.0.{}", 10 + i).c_str()));
    Send(ghosts.back(), "POST /v1/user/state HTTP/1.1\r\nHost: tez");
    shutdown(ghosts.back(), SHUT_WR);
  }
  for (const int ghost : ghosts) EXPECT_FALSE(StaysOpen(ghost, 2s));
  for (int i = 0; i < 8; ++i) {
    const int ghost = Connect(fmt::format("127.0.0.{}", 30 + i).c_str());
    Send(ghost, "POST /v1/user/state HTTP/1.1\r\nHost: tez");
    shutdown(ghost, SHUT_WR);
    close(ghost);
  }
  EXPECT_EQ(Post("config/read", json::object()).first["status"], 200) << "not refused for ghosts";
  for (const int ghost : ghosts) close(ghost);
}

TEST_F(HostileClientsTest, ARequestThatComesTooSlowlyGivesItsPlaceUp) {
  Serve({"--max-connections", "12", "--max-connections-per-address", "4"});
  const int crawling = Connect("127.0.0.9");
  Send(crawling, "POST /v1/user/state HTTP/1.1\r\n");
  const auto begun = Clock::now();
  while (StaysOpen(crawling) && Clock::now() - begun < 10s) {
    Send(crawling, "X");
    std::this_thread::sleep_for(500ms);
  }
  EXPECT_LT(Clock::now() - begun, 6s) << "a byte a second is cut after the grace, not at the deadline";
  close(crawling);

  // Past their grace, twelve requests that keep coming fast enough, from three addresses.
  std::vector<int> slow;
  for (int i = 0; i < 12; ++i) {
    slow.push_back(Connect(fmt::format("127.0.0.{}", 10 + i / 4).c_str()));
    Send(slow.back(), "POST /v1/user/state HTTP/1.1\r\n");
  }
  const int fifth = Connect("127.0.0.10");
  EXPECT_FALSE(StaysOpen(fifth, 1s)) << "the fifth from one address";
  close(fifth);
  std::jthread trickler([&](const std::stop_token& stop) {
    for (int line = 0; !stop.stop_requested(); ++line) {
      // The last is the slowest.
      for (std::size_t i = 0; i < slow.size(); ++i) {
        if (i + 1 < slow.size() || line % 2 == 0) Send(slow[i], fmt::format("X-Line-{}: a\r\n", line));
      }
      std::this_thread::sleep_for(100ms);
    }
  });
  std::this_thread::sleep_for(2500ms);
  const auto [reply, took] = Post("config/read", json::object());
  EXPECT_EQ(reply["status"], 200) << "room is made before any 503";
  trickler.request_stop();
  trickler.join();
  EXPECT_FALSE(StaysOpen(slow.back(), 1s)) << "the slowest gave way";
  EXPECT_TRUE(StaysOpen(slow.front()));
  for (const int socket : slow) close(socket);
}

TEST_F(HostileClientsTest, AmbiguousFramingGetsOneRefusalAndTheConnectionClosed) {
  Serve();
  const std::string hidden = "GET /nothing HTTP/1.1\r\nHost: tezmind\r\n\r\n";
  const auto head = [](const std::string& lines) {
    return "POST /v1/config/read HTTP/1.1\r\nHost: tezmind\r\n" + lines + "\r\n";
  };
  const struct {
    std::string request;
    bool refused;
  } cases[] = {
      {head("Content-Length: 2\r\nContent-Length: 2\r\n") + "{}", false},
      {head("Content-Length: 2\r\nContent-Length: " + std::to_string(2 + hidden.size()) + "\r\n") + "{}" + hidden,
       true},
      {head("Content-Length: 2\r\nTransfer-Encoding : chunked\r\n") + "{}", true},
      {head("Content-Length\t: 2\r\n") + "{}", true},
      {head("Content-Length: -1\r\n") + "{}", true},
      {head("Content-Length: 0x2\r\n") + "{}", true},
      {head("Content-Length: 1e3\r\n") + "{}", true},
      {head("Content-Length: 18446744073709551616\r\n") + "{}", true},
      {head("Content-Length: 2, 2\r\n") + "{}", true},
  };
  for (const auto& [request, refused] : cases) {
    SCOPED_TRACE(request);
    const int socket = Connect();
    Send(socket, request);
    std::string reply;
    for (char piece[4096]; StaysOpen(socket, 2s);) {
      const ssize_t got = recv(socket, piece, sizeof piece, 0);
      if (got <= 0) break;
      reply.append(piece, static_cast<std::size_t>(got));
      if (!refused && reply.find("\"status\":200}") != std::string::npos) break;
    }
    std::size_t statusLines = 0;
    for (std::size_t at = reply.find("HTTP/1.1 "); at != std::string::npos; at = reply.find("HTTP/1.1 ", at + 1)) {
      ++statusLines;
    }
    EXPECT_EQ(statusLines, 1U) << reply;
    EXPECT_THAT(reply, testing::StartsWith(refused ? "HTTP/1.1 400" : "HTTP/1.1 200"));
    if (refused) {
      EXPECT_EQ(BodyOf(reply)["reason_code"], 41000);
      EXPECT_FALSE(StaysOpen(socket, 1s));
    }
    close(socket);
  }

  const std::string form = "password%00junk=new+password&token=made-up";
  const int socket = Connect();
  Send(socket,
       fmt::format("POST /reset HTTP/1.1\r\nHost: tezmind\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                   "Content-Length: {}\r\n\r\n{}",
                   form.size(), form));
  const std::string reply = ReadReply(socket);
  close(socket);
  EXPECT_THAT(reply, testing::StartsWith("HTTP/1.1 400"));
  EXPECT_THAT(reply, testing::HasSubstr("NUL"));
}

TEST_F(HostileClientsTest, BodiesShareABudgetAndTheirMemoryGoesBackWhileRequestsGoOn) {
  Serve({"--body-memory", "8"});
  ASSERT_EQ(
      Post("authenticate/anonymous", {{"anonymousId", std::string(32, 'p')}, {"forceCreate", true}}).first["status"],
      200);
  const double before = ServerMemory();
  const std::string body(1 << 20, ' ');
  const std::string request = Request("user/state", body);
  std::vector<int> senders;
  for (int i = 0; i < 40; ++i) {
    senders.push_back(Connect(fmt::format("127.0.0.{}", 10 + i % 4).c_str()));
    // All but the last byte, so that each body stays under way.
    Send(senders.back(), request.substr(0, request.size() - 1));
  }
  std::this_thread::sleep_for(500ms);
  EXPECT_LT(ServerMemory() - before, 24 * kSanitiserShare) << "eight bodies of a megabyte are taken";
  for (const int socket : senders) Send(socket, request.substr(request.size() - 1));
  int refused = 0;
  for (const int socket : senders) {
    const std::string reply = ReadReply(socket);
    if (!reply.starts_with("HTTP/1.1 503")) continue;
    ++refused;
    EXPECT_THAT(reply, testing::HasSubstr("Retry-After: 5\r\n"));
    EXPECT_EQ(BodyOf(reply)["reason_code"], 40000);
  }
  EXPECT_EQ(refused, 32);
  EXPECT_EQ(Post("config/read", json::object()).first["status"], 200) << "a small request is always taken";
  for (const int socket : senders) close(socket);

  // A burst of bodies that are taken, and then a request every tenth of a second.
  std::vector<std::future<void>> burst;
  for (int i = 0; i < 8; ++i) {
    burst.push_back(std::async(std::launch::async, [&, i] {
      for (int round = 0; round < 4; ++round) {
        const int socket = Connect(fmt::format("127.0.0.{}", 20 + i).c_str());
        Send(socket, Request("user/state", body));
        ReadReply(socket);
        close(socket);
      }
    }));
  }
  for (auto& sender : burst) sender.get();
  for (int i = 0; i < 30; ++i) {
    Post("config/read", json::object());
    std::this_thread::sleep_for(100ms);
  }
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
  // A sanitiser keeps freed memory aside, and gives it back in its own time.
  EXPECT_LT(ServerMemory() - before, 12) << "given back while requests keep coming";
#endif
}

TEST_F(HostileClientsTest, OneSendersBacklogOfSignInsHoldsUpAnothersByAHashOrTwo) {
  Serve({"--workers", "1", "--max-connections-per-address", "64"});
  json owner = ada;
  owner["forceCreate"] = true;
  ASSERT_EQ(Post("authenticate/email", owner).first["status"], 200);
  ASSERT_EQ(Post("authenticate/email", {{"email", "bob@example.org"}, {"password", "p"}, {"forceCreate", true}})
                .first["status"],
            200);
  std::vector<int> backlog;
  for (int i = 0; i < 24; ++i) {
    backlog.push_back(Connect());
    Send(backlog.back(), Request("authenticate/email", json{{"email", "bob@example.org"}, {"password", "p"}}.dump()));
  }
  std::this_thread::sleep_for(50ms);
  std::atomic<int> answered = 0;
  std::jthread counting([&] {
    std::vector<bool> heard(backlog.size());
    while (answered < static_cast<int>(backlog.size())) {
      for (std::size_t i = 0; i < backlog.size(); ++i) {
        pollfd watched{.fd = backlog[i], .events = POLLIN};
        if (heard[i] || poll(&watched, 1, 0) != 1) continue;
        heard[i] = true;
        ++answered;
      }
      std::this_thread::sleep_for(1ms);
    }
  });
  const int atStart = answered;
  const auto [signIn, took] = Post("authenticate/email", ada);
  const int meanwhile = answered - atStart;
  EXPECT_EQ(signIn["status"], 200);
  // The one under way, the one whose turn came first, and one whose answer was on its way.
  EXPECT_LE(meanwhile, 3 + 1) << "of the other sender's backlog";
  EXPECT_LT(atStart + meanwhile, 24) << "which was still there";
  counting.join();
  for (const int socket : backlog) close(socket);
}

TEST_F(HostileClientsTest, TheOpenFileLimitIsRaisedAtStartAndAShortfallIsSaid) {
  const auto softLimit = [&] {
    std::ifstream limits(fmt::format("/proc/{}/limits", server.Process()));
    for (std::string line; std::getline(limits, line);) {
      if (line.starts_with("Max open files")) return std::stoi(line.substr(26));
    }
    return 0;
  };
  server.openFiles = {{256, 2048}};
  Serve();
  EXPECT_EQ(softLimit(), 2048);
  EXPECT_THAT(server.Log(), testing::Not(testing::HasSubstr("open files")));
  server.Kill();
  Serve({"--max-connections", "4000"});
  EXPECT_EQ(softLimit(), 2048);
  EXPECT_THAT(server.Log(), testing::HasSubstr("--max-connections 4000 needs 4128 open files, but only 2048"));
  EXPECT_EQ(Post("config/read", json::object()).first["status"], 200);
}

}  // namespace
}  // namespace tez
