#pragma once

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "server/HttpServer.h"

// What the loop knows of each connection, which the connection's coroutine keeps up to date as it goes from step to
// step, and which the cap, the bodies' budget and the sweep of deadlines look at. It lives on the loop's thread alone.
namespace tez::http {

class Room;

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

// A request that has begun to arrive must bring this many bytes a second, judged over each stretch of kRateWindow,
// the first of which is its grace.
constexpr std::uint64_t kMinimumRate = 32;
constexpr std::chrono::seconds kRateWindow{2};
// The TLS handshake must be over in this, whatever the other deadlines.
constexpr std::chrono::seconds kHandshakeTimeout{10};
// A new connection that has brought nothing is taken for one that waits for a request only after this: its client has
// had time to send one.
constexpr std::chrono::milliseconds kSettle{250};
// What one read takes at the most.
constexpr std::size_t kReadPiece = 16 << 10;
// What a full or busy server suggests to a refused client.
constexpr int kRetryAfterSeconds = 5;

// The steps of a connection, in the order it goes through them; after Writing it waits again, or is Closing.
enum class Step {
  // Over TLS, until the handshake is over: never a request.
  Handshake,
  // For the first byte of a request.
  Waiting,
  // The request's head, then its body, as they arrive: paced.
  Head,
  Body,
  // The request has arrived whole, and is with the workers.
  Working,
  // Its answer is on its way.
  Writing,
  // The last answer has gone; what the client still sends is read and dropped for a moment, so that closing does not
  // cut that answer short.
  Closing,
};

struct Link;
struct Job;

// What a connection, or its request with the workers, holds of the memory budget: the bytes of a head or a body
// arriving, of a body that has come whole, or of an answer on its way. It lives on the loop's thread alone.
struct Holding {
  enum class Kind {
    // A head arriving: it gives way by being answered 503 and closed.
    Head,
    // A body arriving: it is read through and dropped, and answered 503.
    Body,
    // A body whole, waiting for a worker: taken back from the workers, and answered 503.
    Waiting,
    // A body that a worker has: it stays until the worker has let it go.
    Working,
    // An answer on its way: the connection is closed, or one that has not begun is answered 503 instead.
    Answer,
  };

  Kind kind = Kind::Head;
  std::string sender;
  std::size_t bytes = 0;
  // The budget counts it, since when (the newest goes first of two alike).
  bool charged = false;
  std::uint64_t since = 0;
  // It has been made to give way.
  bool evicted = false;
  Link* link = nullptr;
  Job* job = nullptr;
};

// A request on its way through the workers. The worker and the loop share it.
struct Job {
  HttpRequest request;
  HttpReply reply;
  // The request's body once it has served: its memory goes back to the loop, for the next bodies.
  std::string spent;
  // Set by the loop when the connection has been closed: the worker then runs nothing.
  std::atomic<bool> abandoned = false;
  // Set by the worker when it takes the request, or by the loop when it takes the request back before any worker has:
  // whichever sets it first has the request.
  std::atomic<bool> taken = false;
  // The body's bytes, from the moment it has come whole until the worker has let it go. The loop's alone.
  Holding holding;
};

struct Link {
  Link(tcp::socket& socket, std::string peer)
      : socket(socket), wake(socket.get_executor()), peer(std::move(peer)), sender(SenderOf(this->peer)) {
    wake.expires_at(asio::steady_timer::time_point::max());
  }
  Link(const Link&) = delete;

  // Ends whatever the connection's coroutine waits for: its socket is shut, and the coroutine then ends.
  void Shut() {
    if (shut) return;
    shut = true;
    if (job) job->abandoned = true;
    boost::system::error_code ignored;
    socket.shutdown(tcp::socket::shutdown_both, ignored);
    socket.cancel(ignored);
    wake.cancel();
  }

  // Each of these changes where the room files the connection, and tells it.
  void Enter(Step next, Clock::time_point now);
  // The first bytes of a request have come, or are known to be waiting.
  void BeginArriving(Clock::time_point now);
  // More bytes of the request under way have come.
  void Add(std::uint64_t bytes);

  tcp::socket& socket;
  // Rung when the worker is done, or when the connection is shut.
  asio::steady_timer wake;
  const std::string peer;
  const std::string sender;

  Step step = Step::Waiting;
  Clock::time_point since;
  Clock::time_point deadline = Clock::time_point::max();
  // An answer of it has kept it alive, or is about to: it is never closed at the cap before another answer says so.
  bool keptAlive = false;
  // It has been chosen to make room while it was kept alive: the next answer that it is given is its last, and says
  // so.
  bool lastAnswer = false;
  // It holds a place in the room, and is not yet shut.
  bool placed = false;
  bool shut = false;
  // The room that it holds a place in, and where the room keeps it: which of its orders, under which key.
  Room* room = nullptr;
  int filedIn = -1;
  Clock::time_point filedAt;

  // The bytes of the request under way that have come, and its pace: since when, and what had come at the last look.
  std::uint64_t arrived = 0;
  Clock::time_point arrivingSince;
  Clock::time_point pacedAt;
  std::uint64_t pacedBytes = 0;

  // The body as it arrives, and what the head, the body or the answer under way counts against the memory budget.
  std::string body;
  Holding holding;

  std::shared_ptr<Job> job;
};

// The rate of a request still arriving, by the bytes it has brought in the time it has taken; one that is younger
// than its grace is judged as if it had taken it, so that one that has just begun to come is not the first to go.
inline double RateOf(const Link& link, std::uint64_t bytes, Clock::time_point now) {
  const auto age = std::max<Clock::duration>(now - link.arrivingSince, kRateWindow);
  return static_cast<double>(bytes) / std::chrono::duration<double>(age).count();
}

}  // namespace tez::http
