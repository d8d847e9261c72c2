#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/socket.h>

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <future>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "RawClients.h"
#include "support/TestCertificate.h"
#include "support/TlsClient.h"

// How the server's connections go, from the first byte to the last answer, when others hold many of them: the owner
// on 127.0.0.1, with its own account, is always served, and every client that sent a whole request gets one answer.
namespace tez {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

class ConnectionLayerTest : public RawClientsTest {
 protected:
  // Addresses 127.0.0.<first> on, `each` connections from each.
  static std::vector<std::string> Addresses(int first, int count, int each) {
    std::vector<std::string> from;
    for (int address = 0; address < count; ++address) {
      for (int i = 0; i < each; ++i) from.push_back(fmt::format("127.0.0.{}", first + address));
    }
    return from;
  }

  // An account for each of those addresses, made from it, and the request that signs in to it with its password.
  std::function<std::string(std::size_t)> SignInsOfTheirOwn(const std::vector<std::string>& from) {
    std::vector<std::string> requests;
    for (const std::string& address : from) {
      const json account = {{"email", fmt::format("{}@example.org", address)}, {"password", "theirs"}};
      if (requests.empty() || requests.back().find(address + "@") == std::string::npos) {
        json signUp = account;
        signUp["forceCreate"] = true;
        const int socket = Connect(address.c_str());
        Send(socket, Request("authenticate/email", signUp.dump()));
        EXPECT_EQ(BodyOf(ReadReply(socket))["status"], 200) << address;
        close(socket);
      }
      requests.push_back(Request("authenticate/email", account.dump()));
    }
    return [requests](std::size_t i) { return requests[i]; };
  }

  void SignUpTheOwner() {
    json signUp = ada;
    signUp["forceCreate"] = true;
    ASSERT_EQ(Post("authenticate/email", signUp).first["status"], 200);
  }

  // The owner's requests, each on a new connection and `apart` from the last, and the status of each answer.
  std::vector<json> OwnersStatuses(const std::string& operation, int count, std::chrono::milliseconds apart) {
    std::vector<json> statuses;
    for (int i = 0; i < count; ++i) {
      statuses.push_back(Post(operation, operation == "config/read" ? json::object() : ada).first["status"]);
      std::this_thread::sleep_for(apart);
    }
    return statuses;
  }

  // A certificate for 127.0.0.1, and the options that serve it.
  std::vector<std::string> Tls() { return TestCertificate(scratch.path).Options(); }

  // All that came on a connection until the server closed it or fell silent for a second.
  static std::string Heard(int socket) {
    std::string heard;
    for (char piece[4096]; StaysOpen(socket, 1s);) {
      const ssize_t got = recv(socket, piece, sizeof piece, 0);
      if (got <= 0) break;
      heard.append(piece, static_cast<std::size_t>(got));
    }
    return heard;
  }

  static std::size_t StatusLines(const std::string& heard) {
    std::size_t lines = 0;
    for (std::size_t at = heard.find("HTTP/1.1 "); at != std::string::npos; at = heard.find("HTTP/1.1 ", at + 1)) {
      ++lines;
    }
    return lines;
  }

  // A TLS client made through memory, so that the test says when its bytes go: its hello is sent whole, and its last
  // handshake message with its request after it together, or a byte at a time with `pause` between (a hello sent so
  // slowly on a busy machine could outlast the handshake's own deadline). What it heard, in plain text, until the
  // whole answer has come or nothing has for 10 s.
  std::string HandshakeAndAskAtOnce(const std::string& request, std::chrono::milliseconds pause) const {
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    const std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(context.get()), SSL_free);
    BIO* in = BIO_new(BIO_s_mem());
    BIO* out = BIO_new(BIO_s_mem());
    SSL_set_bio(tls.get(), in, out);
    SSL_set_connect_state(tls.get());
    const int socket = Connect();
    bool asked = false;
    const auto flush = [&] {
      char* pending = nullptr;
      const long size = BIO_get_mem_data(out, &pending);
      if (pause.count() == 0 || !asked) {
        Send(socket, std::string_view(pending, static_cast<std::size_t>(size)));
      } else {
        for (long i = 0; i < size; ++i) {
          Send(socket, std::string_view(pending + i, 1));
          std::this_thread::sleep_for(pause);
        }
      }
      BIO_reset(out);
    };
    const auto hear = [&] {
      pollfd watched{.fd = socket, .events = POLLIN};
      char piece[16 << 10];
      const ssize_t got = poll(&watched, 1, 10'000) == 1 ? recv(socket, piece, sizeof piece, 0) : 0;
      if (got > 0) BIO_write(in, piece, static_cast<int>(got));
      return got > 0;
    };
    std::string heard;
    for (bool open = true; open;) {
      if (!asked && SSL_do_handshake(tls.get()) == 1) {
        SSL_write(tls.get(), request.data(), static_cast<int>(request.size()));
        asked = true;
      }
      flush();
      if (asked) {
        char piece[16 << 10];
        for (int got; (got = SSL_read(tls.get(), piece, sizeof piece)) > 0;) heard.append(piece, got);
        ERR_clear_error();
        const std::size_t end = heard.find("\r\n\r\n");
        const std::size_t length = heard.find("Content-Length: ");
        if (end != std::string::npos && length < end && heard.size() >= end + 4 + std::stoul(heard.substr(length + 16)))
          break;
      }
      open = hear();
    }
    close(socket);
    return heard;
  }

  // Each from its address, one after the other, each asking something cheap and answered.
  void NewcomersAreAnswered(const std::vector<std::string>& from) const {
    for (const std::string& address : from) {
      const int newcomer = Connect(address.c_str());
      Send(newcomer, cheap);
      EXPECT_THAT(ReadReply(newcomer), testing::StartsWith("HTTP/1.1 200")) << "room was made for " << address;
      close(newcomer);
    }
  }

  const std::string cheap = Request("config/read", "{}");
};

// Sign-ins with the right password fill the cap: each a hash, all waiting for the one worker.
TEST_F(ConnectionLayerTest, SignInsFromManyAddressesThatFillTheCapLeaveRoomForTheOwner) {
  Serve({"--max-connections", "24", "--max-connections-per-address", "8", "--workers", "1"});
  SignUpTheOwner();
  const std::vector<std::string> from = Addresses(10, 6, 4);
  const RequestLoops loops(port, from, SignInsOfTheirOwn(from));
  std::this_thread::sleep_for(500ms);
  EXPECT_THAT(OwnersStatuses("authenticate/email", 10, 100ms), testing::Each(200));
  EXPECT_GT(loops.Answers(), 0) << "the others were served too";
}

// Beside the sign-ins, connections that ask something cheap all at once every second, which then waits behind the
// hashes.
TEST_F(ConnectionLayerTest, CheapRequestsBesideSignInsLeaveRoomForTheOwner) {
  Serve({"--max-connections", "40", "--max-connections-per-address", "8", "--workers", "1"});
  const std::vector<std::string> hashing = Addresses(10, 4, 4);
  const RequestLoops signIns(port, hashing, SignInsOfTheirOwn(hashing));
  const RequestLoops idle(
      port, Addresses(20, 6, 4), [&](std::size_t) { return cheap; }, 1s);
  std::this_thread::sleep_for(500ms);
  EXPECT_THAT(OwnersStatuses("config/read", 30, 100ms), testing::Each(200));
}

// Readers of a large account's state, over and over, wait for the one worker and then take their answers.
TEST_F(ConnectionLayerTest, ReadersOfALargeStateThatFillTheCapLeaveRoomForTheOwner) {
  Serve({"--max-connections", "16", "--max-connections-per-address", "8", "--workers", "1"});
  const std::string session = BigAccount();
  const std::string read = Request("user/state", "{}", session);
  const RequestLoops readers(port, Addresses(10, 4, 4), [&](std::size_t) { return read; });
  std::this_thread::sleep_for(500ms);
  EXPECT_THAT(OwnersStatuses("config/read", 10, 50ms), testing::Each(200));
  EXPECT_GT(readers.Answers(), 0);
}

// Bodies that announce a megabyte and bring it just above the least pace, from one sender or from two.
TEST_F(ConnectionLayerTest, PacedBodiesFromOneOrTwoSendersLeaveTheBudgetToOthers) {
  const struct {
    const char* what;
    bool form;
    int senders;
    int each;
  } cases[] = {{"forms from one sender", true, 1, 4}, {"JSON from two senders", false, 2, 4}};
  for (const auto& [what, form, senders, each] : cases) {
    SCOPED_TRACE(what);
    server.Kill();
    Serve({"--body-memory", "8"});
    const json signUp =
        Post("authenticate/anonymous", {{"anonymousId", std::string(32, 'o')}, {"forceCreate", true}}).first;
    const std::string session = signUp["data"]["sessionId"];
    const std::string head =
        form ? fmt::format(
                   "POST /reset HTTP/1.1\r\nHost: tezmind\r\nContent-Type: "
                   "application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\ntoken=x&password=",
                   1 << 20)
             : fmt::format("POST /v1/user/state HTTP/1.1\r\nHost: tezmind\r\nContent-Length: {}\r\n\r\n{{\"a\":\"",
                           1 << 20);
    std::vector<int> paced;
    for (const std::string& from : Addresses(10, senders, each)) {
      paced.push_back(Connect(from.c_str()));
      Send(paced.back(), head);
    }
    std::jthread pacing([&](const std::stop_token& stop) {
      while (!stop.stop_requested()) {
        for (const int socket : paced) Send(socket, std::string(20, 'x'));
        std::this_thread::sleep_for(250ms);
      }
    });
    std::this_thread::sleep_for(500ms);
    for (int version = 0; version < 3; ++version) {
      const json stored = Post("entity/store",
                               {{"entityId", "scores"},
                                {"entityType", "Scores"},
                                {"version", version},
                                {"data", {{"rows", std::string(40 << 10, 'r')}}}},
                               session)
                              .first;
      EXPECT_EQ(stored["status"], 200) << stored;
    }
    pacing.request_stop();
    pacing.join();
    for (const int socket : paced) EXPECT_TRUE(StaysOpen(socket)) << "they kept the pace";
    for (const int socket : paced) close(socket);
  }
}

// Heads of 16 KB sent at once and then paced, from more connections than the cap, each opened again when closed: the
// owner's sign-ins, whole as soon as they come, are never taken for the slowest request.
TEST_F(ConnectionLayerTest, AWholeRequestIsNeverTakenForTheSlowestArriving) {
  Serve({"--max-connections", "16", "--max-connections-per-address", "4"});
  SignUpTheOwner();
  std::vector<std::string> from = Addresses(10, 16, 4);
  const std::string big =
      "POST /v1/user/state HTTP/1.1\r\nHost: tezmind\r\nX-Pad: " + std::string(15 << 10, 'p') + "\r\n";
  std::jthread attackers([&](const std::stop_token& stop) {
    std::vector<int> sockets(from.size(), -1);
    for (int round = 0; !stop.stop_requested(); ++round) {
      for (std::size_t i = 0; i < from.size(); ++i) {
        if (sockets[i] >= 0 && !StaysOpen(sockets[i])) close(std::exchange(sockets[i], -1));
        if (sockets[i] < 0 && (sockets[i] = Connect(from[i].c_str())) >= 0) Send(sockets[i], big);
        // 40 bytes a second.
        if (sockets[i] >= 0 && round % 20 == 0) Send(sockets[i], "X-a: b\r\n");
      }
      std::this_thread::sleep_for(5ms);
    }
    for (const int socket : sockets) close(socket);
  });
  std::this_thread::sleep_for(500ms);
  EXPECT_THAT(OwnersStatuses("authenticate/email", 30, 50ms), testing::Each(200));
}

// A connection's TLS handshake is not its first request: it may wait for that as long as a plain one.
TEST_F(ConnectionLayerTest, ATlsConnectionWaitsForItsFirstRequestAsLongAsAPlainOne) {
  Serve(Tls());
  TlsClient client("127.0.0.2", port);
  ASSERT_TRUE(client.Open());
  std::this_thread::sleep_for(5s);
  ASSERT_TRUE(client.Send(cheap)) << "well within the 10 s that a plain connection may be idle";
  EXPECT_EQ(BodyOf(client.ReadReply())["status"], 200);
}

// At the cap, a TLS connection that has just made its handshake, and is about to ask, is not taken for the slowest
// request beside others that trickle their heads faster than a handshake came.
TEST_F(ConnectionLayerTest, ATlsNewcomerAtTheCapIsNotTakenForTheSlowestRequest) {
  Serve([&] {
    std::vector<std::string> options = Tls();
    options.insert(options.end(), {"--max-connections", "6", "--max-connections-per-address", "3"});
    return options;
  }());
  const std::string big =
      "POST /v1/user/state HTTP/1.1\r\nHost: tezmind\r\nX-Pad: " + std::string(15 << 10, 'p') + "\r\n";
  // Each opened again when it is closed.
  std::jthread attackers([&](const std::stop_token& stop) {
    std::vector<std::string> from = Addresses(10, 2, 3);
    from.pop_back();
    std::vector<std::unique_ptr<TlsClient>> trickling(from.size());
    while (!stop.stop_requested()) {
      for (std::size_t i = 0; i < from.size(); ++i) {
        if (!trickling[i] || !trickling[i]->Send("X-Line: " + std::string(50, 'x') + "\r\n")) {
          trickling[i] = std::make_unique<TlsClient>(from[i].c_str(), port, 1s);
          trickling[i]->Send(big);
        }
      }
      std::this_thread::sleep_for(100ms);
    }
  });
  // Newcomers that come and go, each of which makes the server look for room.
  std::jthread newcomers([&](const std::stop_token& stop) {
    for (int i = 0; !stop.stop_requested(); ++i) {
      const int socket = Connect(fmt::format("127.0.0.{}", 20 + i % 20).c_str());
      std::this_thread::sleep_for(10ms);
      close(socket);
      std::this_thread::sleep_for(10ms);
    }
  });
  std::this_thread::sleep_for(1s);
  std::vector<json> answers;
  for (int i = 0; i < 10; ++i) {
    TlsClient owner("127.0.0.1", port);
    std::this_thread::sleep_for(100ms);
    owner.Send(cheap);
    answers.push_back(BodyOf(owner.ReadReply())["status"]);
  }
  EXPECT_THAT(answers, testing::Each(200));
}

// Bytes that one parser could read as a blank, or as the end of a line, and another as part of a name: the request is
// refused once, whatever else it says. A Content-Length with blanks around it is valid, and answered once.
TEST_F(ConnectionLayerTest, HeadsThatTwoParsersWouldReadApartGetOneAnswer) {
  // Not kept waiting for more of a body that is not coming.
  Serve({"--idle-timeout", "2"});
  const auto head = [](const std::string& lines) {
    return "POST /v1/config/read HTTP/1.1\r\nHost: tezmind\r\n" + lines + "\r\n{}";
  };
  const struct {
    std::string request;
    bool refused;
  } cases[] = {
      {head("Content-Length: 2\r\nTransfer-Encoding\x0b: chunked\r\n"), true},
      {head("Content-Length: 2\r\nTransfer-Encoding\x0c: chunked\r\n"), true},
      {head("Content-Length: 2\r\nTransfer-Encoding\r: chunked\r\n"), true},
      {head("Content-Length:\t2\t\r\n"), false},
      {head("Content-Length: 2 \r\n"), false},
      // A value folded onto the next line, which a proxy may read as a line of its own.
      {head("Content-Length: 2\r\nX-Folded: a\r\n Transfer-Encoding: chunked\r\n"), true},
      {head("X-Folded: a\r\n\tb\r\nContent-Length: 2\r\n"), true},
  };
  for (const auto& [request, refused] : cases) {
    SCOPED_TRACE(request);
    const int socket = Connect();
    Send(socket, request);
    const std::string heard = Heard(socket);
    close(socket);
    EXPECT_EQ(StatusLines(heard), 1U) << heard;
    EXPECT_THAT(heard, testing::StartsWith(refused ? "HTTP/1.1 400" : "HTTP/1.1 200"));
    if (refused) {
      EXPECT_EQ(BodyOf(heard)["reason_code"], 41000);
    }
  }
}

// A client that sends its whole request and then shuts its side, as `nc -N` and proxies in TCP mode do, has only said
// that it will send no more.
TEST_F(ConnectionLayerTest, AClientThatShutsItsSideAfterAWholeRequestGetsItsAnswer) {
  Serve();
  SignUpTheOwner();
  const std::string session = BigAccount();
  const struct {
    const char* what;
    std::string request;
    std::size_t entities;
  } cases[] = {
      {"a cheap request", cheap, 0},
      {"a sign-in", Request("authenticate/email", ada.dump()), 0},
      {"a large state", Request("user/state", "{}", session), 4},
  };
  for (const auto& [what, request, entities] : cases) {
    SCOPED_TRACE(what);
    for (int i = 0; i < 3; ++i) {
      const int socket = Connect();
      Send(socket, request);
      shutdown(socket, SHUT_WR);
      // Slowly, so that the answer is still on its way when the server hears of the shut side.
      json body = BodyOf(ReadReply(socket, 16 << 10, 5ms));
      EXPECT_EQ(body["status"], 200) << body;
      if (entities > 0) {
        EXPECT_EQ(body["data"]["entities"].size(), entities);
      }
      close(socket);
    }
  }
}

// At the cap, a kept-alive connection that waits for its next request may be closed to make room, but never without a
// word: either its next request is answered, or its last answer said that it would be closed.
TEST_F(ConnectionLayerTest, AKeptAliveConnectionIsClosedAtTheCapOnlyAfterSayingSo) {
  Serve({"--max-connections", "8"});
  std::vector<int> kept;
  for (const std::string& from : Addresses(10, 8, 1)) kept.push_back(Connect(from.c_str()));
  std::vector<std::string> first;
  for (const int socket : kept) {
    Send(socket, cheap);
    first.push_back(ReadReply(socket));
    EXPECT_THAT(first.back(), testing::StartsWith("HTTP/1.1 200"));
  }
  std::this_thread::sleep_for(300ms);
  NewcomersAreAnswered(Addresses(30, 8, 1));
  for (std::size_t i = 0; i < kept.size(); ++i) {
    SCOPED_TRACE(i);
    Send(kept[i], cheap);
    const std::string second = ReadReply(kept[i]);
    if (!second.starts_with("HTTP/1.1 200")) {
      EXPECT_THAT(first[i], testing::HasSubstr("Connection: close\r\n")) << "it was closed without a word";
    }
    close(kept[i]);
  }
}

// Connections that had answers kept alive before the cap was reached, and wait for their next request or have just
// sent it: newcomers at the cap close none of them without a word, and each is answered once more.
TEST_F(ConnectionLayerTest, AConnectionKeptAliveBelowTheCapIsToldBeforeItIsClosedAtIt) {
  Serve({"--max-connections", "8"});
  std::vector<int> kept;
  for (const std::string& from : Addresses(10, 4, 1)) {
    kept.push_back(Connect(from.c_str()));
    Send(kept.back(), cheap);
    EXPECT_THAT(ReadReply(kept.back()), testing::Not(testing::HasSubstr("Connection: close")))
        << "kept alive below the cap";
  }
  std::vector<int> idle;
  for (const std::string& from : Addresses(20, 4, 1)) idle.push_back(Connect(from.c_str()));
  std::this_thread::sleep_for(100ms);
  // Two of them send their next request just as the newcomers come.
  Send(kept[0], cheap);
  Send(kept[1], cheap);
  NewcomersAreAnswered(Addresses(30, 6, 1));
  for (std::size_t i = 0; i < kept.size(); ++i) {
    SCOPED_TRACE(i);
    if (i >= 2) Send(kept[i], cheap);
    const std::string second = ReadReply(kept[i]);
    EXPECT_THAT(second, testing::StartsWith("HTTP/1.1 200")) << "closed without a word";
    close(kept[i]);
  }
  for (const int socket : idle) close(socket);
}

// A head that announces more than a body may hold is answered at once, before any of the body comes, and the
// connection closes after that answer.
TEST_F(ConnectionLayerTest, ABodyTooLargeIsRefusedOnItsHead) {
  Serve();
  for (const std::size_t announced : {(std::size_t{1} << 20) + 1, std::size_t{2} << 20, std::size_t{48} << 20}) {
    SCOPED_TRACE(announced);
    const int socket = Connect();
    Send(socket,
         fmt::format("POST /v1/user/state HTTP/1.1\r\nHost: tezmind\r\nContent-Length: {}\r\n\r\n{{", announced));
    const std::string heard = Heard(socket);
    close(socket);
    EXPECT_THAT(heard, testing::StartsWith("HTTP/1.1 413"));
    EXPECT_THAT(heard, testing::HasSubstr("Connection: close\r\n"));
  }
}

// The key exchange is X25519 where the client offers it, even after another, then P-256; a client that offers
// neither has no handshake.
TEST_F(ConnectionLayerTest, TheKeyExchangeIsX25519ThenP256WhateverTheClientOffersFirst) {
  Serve(Tls());
  const struct {
    const char* offered;
    std::string made;
  } cases[] = {{"P-384:X25519", "x25519"}, {"X25519:P-256", "x25519"}, {"P-521:P-256", "secp256r1"}, {"P-384", ""}};
  for (const auto& [offered, made] : cases) {
    SCOPED_TRACE(offered);
    TlsClient client("127.0.0.2", port, 10s, offered);
    EXPECT_EQ(client.Open(), !made.empty());
    EXPECT_EQ(client.Group(), made);
  }
}

// What a client sends at once after its last handshake message, in the same write, and what a client sends a byte at
// a time, are read whole: the handshake, made away from the loop, leaves the request for the loop.
TEST_F(ConnectionLayerTest, NothingSentAfterTheHandshakeIsLost) {
  Serve(Tls());
  for (const auto pause : {0ms, 2ms}) {
    SCOPED_TRACE(pause.count());
    for (int i = 0; i < (pause.count() == 0 ? 20 : 2); ++i) {
      EXPECT_EQ(BodyOf(HandshakeAndAskAtOnce(cheap, pause))["status"], 200);
    }
  }
}

// One sender has 8 handshakes under way at once; its next waits until one of them ends, and another sender's does not
// wait at all.
TEST_F(ConnectionLayerTest, OneSenderHasEightHandshakesUnderWayAtOnce) {
  Serve(Tls());
  std::vector<int> silent;
  for (int i = 0; i < 8; ++i) silent.push_back(Connect("127.0.0.2"));
  std::this_thread::sleep_for(200ms);
  auto ninth = std::async(std::launch::async, [&] { return TlsClient("127.0.0.2", port).Open(); });
  EXPECT_TRUE(TlsClient("127.0.0.3", port).Open()) << "another sender's";
  EXPECT_EQ(ninth.wait_for(300ms), std::future_status::timeout) << "the ninth waits its turn";
  close(silent.back());
  silent.pop_back();
  EXPECT_TRUE(ninth.get()) << "and has it once one has ended";
  for (const int socket : silent) close(socket);
}

}  // namespace
}  // namespace tez
