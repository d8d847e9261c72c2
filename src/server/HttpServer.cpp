#include "server/HttpServer.h"

#include <fmt/core.h>
#include <malloc.h>
#include <netdb.h>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "server/Connection.h"
#include "server/Handshakes.h"
#include "server/MemoryBudget.h"
#include "server/Room.h"
#include "server/Tls.h"
#include "server/Workers.h"
#include "service/Crypto.h"

namespace tez {
namespace {

using namespace http;
using boost::system::error_code;

// Deadlines, the pace of requests and clients that have gone are looked at this often.
constexpr std::chrono::milliseconds kSweepInterval{100};
// Memory that requests left behind goes back to the system this often, at the most, while requests end.
constexpr std::chrono::seconds kTrimEvery{1};
// Connections that may be open beyond the cap: those whose last answer is on its way, and newcomers being refused.
constexpr unsigned kRoomBeyondCap = 64;
// Connections taken from the kernel's queue at once, beside the one that woke the acceptor.
constexpr unsigned kAcceptAtOnce = 256;
// One sender's TLS handshakes under way at once; its others wait for one of them to end.
constexpr unsigned kHandshakesPerSender = 8;

// The threads that make the TLS handshakes: a few, beside the workers.
unsigned HandshakeThreads() { return std::clamp(std::thread::hardware_concurrency() / 4, 1U, 4U); }

// How a coroutine of the loop's own that runs for as long as the server does ends: if it fails, the failure leaves
// the loop, and the server ends with it, saying why, rather than going on without accepting or without deadlines.
auto EndsTheServerIfItFails(std::string what) {
  return [what = std::move(what)](const std::exception_ptr& failure) {
    if (!failure) return;
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& reason) {
      throw std::runtime_error(fmt::format("{} failed: {}", what, reason.what()));
    }
  };
}

// SO_REUSEADDR alone, so that a second server on the port fails instead of sharing it.
int Listen(const std::string& host, int port) {
  const addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found) {
    throw std::runtime_error(fmt::format("cannot listen on {}:{}: no such address", host, port));
  }
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, freeaddrinfo);
  const int socket = ::socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  const int on = 1;
  if (socket < 0 || setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
      bind(socket, found->ai_addr, found->ai_addrlen) != 0 || listen(socket, SOMAXCONN) != 0) {
    if (socket >= 0) close(socket);
    throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
  }
  return socket;
}

}  // namespace

std::string HttpRequest::Header(const std::string& lowerCaseName) const {
  const auto found = headers.find(lowerCaseName);
  return found == headers.end() ? "" : found->second;
}

std::string RaiseOpenFileLimit(unsigned connections) {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return "";
  if (limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    getrlimit(RLIMIT_NOFILE, &limit);
  }
  const rlim_t needed = OpenFilesNeeded(connections);
  if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= needed) return "";
  return fmt::format(
      "--max-connections {} needs {} open files, but only {} are allowed: raise the limit (LimitNOFILE "
      "for a system service, ulimit -n in a shell), or fewer connections can be open at once",
      connections, needed, limit.rlim_cur);
}

unsigned OpenFilesNeeded(unsigned connections) { return connections + kRoomBeyondCap + 64; }

// The loop: one thread that accepts, runs every connection's coroutine and sweeps their deadlines; the workers do
// what takes time.
class HttpServer::Loop {
 public:
  Loop(const std::string& host, int wantedPort, const TlsFiles& files, const HttpLimits& limits, HttpHandlers handlers)
      : limits(limits),
        handlers(std::move(handlers)),
        room(this->limits),
        budget(limits.clientMemory, std::max(limits.clientMemory / 4, std::min(limits.clientMemory, limits.bodyBytes))),
        buffers(limits.headerBytes + kReadPiece, limits.connections + kRoomBeyondCap),
        acceptor(io),
        signals(io, SIGINT, SIGTERM),
        sweeper(io) {
    const int listening = Listen(host, wantedPort);
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    getsockname(listening, reinterpret_cast<sockaddr*>(&address), &size);
    acceptor.assign(address.ss_family == AF_INET6 ? tcp::v6() : tcp::v4(), listening);
    acceptor.non_blocking(true);
    port = acceptor.local_endpoint().port();
    if (!files.certificate.empty()) tls.emplace(TlsContext(files.certificate, files.key));
    // The hashes' memory is on the budget too; once a hash has taken some, the loop makes room.
    budget.settleSoon = [this] { asio::post(io, [this] { budget.Settle(); }); };
    Crypto::SetHashMemoryBudget({[this](std::size_t bytes) { budget.TakeForHashing(bytes); },
                                 [this](std::size_t bytes) { budget.GiveBackFromHashing(bytes); },
                                 [this] { return budget.HashWaits(); }});
    workers = std::make_unique<Workers>(std::max(1U, limits.workers));
    shared.emplace(Shared{this->limits, this->handlers, room, budget, buffers, *workers});
    if (tls) {
      handshakes = std::make_unique<Handshakes>(tls->native_handle(), io.get_executor(), HandshakeThreads(),
                                                kHandshakesPerSender);
      shared->handshakes = handshakes.get();
    }
  }

  ~Loop() {
    // Before the loop's connections go: a worker or a handshake that ends tells the loop.
    workers->Finish();
    if (handshakes) handshakes->Finish();
    Crypto::SetHashMemoryBudget({});
  }

  int port = 0;

  void Serve() {
    asio::co_spawn(io, Accept(), EndsTheServerIfItFails("accepting connections"));
    asio::co_spawn(io, Sweep(), EndsTheServerIfItFails("the sweep of deadlines"));
    signals.async_wait([this](const error_code& failed, int) {
      if (!failed) BeginStopping();
    });
    io.run();
  }

 private:
  asio::awaitable<void> Accept() {
    while (acceptor.is_open()) {
      error_code failed;
      tcp::socket socket = co_await acceptor.async_accept(asio::redirect_error(asio::use_awaitable, failed));
      if (failed == asio::error::operation_aborted || !acceptor.is_open()) co_return;
      if (failed) {
        // Out of open files, for a moment: the connections that end give theirs back.
        asio::steady_timer pause(io, kSweepInterval);
        co_await pause.async_wait(asio::redirect_error(asio::use_awaitable, failed));
        continue;
      }
      Begin(std::move(socket));
      // Every connection that waits in the kernel's queue is taken now: one a turn of the loop would leave a newcomer
      // waiting behind a flood's hundreds, each a turn through every connection that reads.
      for (unsigned more = 0; more < kAcceptAtOnce && acceptor.is_open(); ++more) {
        tcp::socket next(io);
        acceptor.accept(next, failed);
        if (failed) break;
        Begin(std::move(next));
      }
    }
  }

  // The connection's coroutine, from its place at the cap to its close.
  void Begin(tcp::socket socket) {
    if (tls) {
      asio::co_spawn(io, ConverseOverTls(*shared, std::move(socket)), asio::detached);
    } else {
      asio::co_spawn(io, Converse(*shared, std::move(socket)), asio::detached);
    }
  }

  // Closes the connections that are late, that arrive too slowly, and those whose client has gone while the workers
  // have their request; gives memory back; and ends the loop once a stopping server has finished.
  asio::awaitable<void> Sweep() {
    while (true) {
      sweeper.expires_after(kSweepInterval);
      error_code failed;
      co_await sweeper.async_wait(asio::redirect_error(asio::use_awaitable, failed));
      const auto now = Clock::now();
      std::vector<Link*> late;
      std::vector<Link*> working;
      std::vector<pollfd> watched;
      for (Link* link : room.Links()) {
        if (now >= link->deadline) {
          late.push_back(link);
        } else if (link->step == Step::Head || link->step == Step::Body) {
          if (now - link->pacedAt < kRateWindow) continue;
          const double stretch = std::chrono::duration<double>(now - link->pacedAt).count();
          if (static_cast<double>(link->arrived - link->pacedBytes) < static_cast<double>(kMinimumRate) * stretch) {
            late.push_back(link);
          }
          link->pacedAt = now;
          link->pacedBytes = link->arrived;
        } else if (link->step == Step::Working) {
          working.push_back(link);
          watched.push_back({.fd = link->socket.native_handle(), .events = POLLRDHUP});
        }
      }
      // A client that has reset its connection has gone; one that has only shut its side still waits for its answer.
      if (!watched.empty() && poll(watched.data(), watched.size(), 0) > 0) {
        for (std::size_t i = 0; i < watched.size(); ++i) {
          if (Gone(*working[i], watched[i].revents)) late.push_back(working[i]);
        }
      }
      for (Link* link : late) room.Shut(*link);
      GiveBackMemory(now);
      if (giveUp && (shared->alive == 0 || now >= *giveUp)) {
        io.stop();
        co_return;
      }
    }
  }

  // Stops accepting, closes the connections that wait for a request, and lets the others finish theirs.
  void BeginStopping() {
    shared->stopping = true;
    giveUp = Clock::now() + 2 * limits.requestTimeout + std::chrono::seconds(1);
    error_code ignored;
    acceptor.close(ignored);
    std::vector<Link*> waiting;
    for (Link* link : room.Links()) {
      // One whose request has come but is still unread is served.
      if (link->step == Step::Handshake || (link->step == Step::Waiting && Unread(*link) == 0)) waiting.push_back(link);
    }
    for (Link* link : waiting) room.Shut(*link);
  }

  // The workers' arenas keep what a flood made them take, unless they are told to let it go: at most once a second
  // while requests end, so that a steady trickle after a burst does not keep it.
  void GiveBackMemory(Clock::time_point now) {
    if (auto unwanted = budget.LetGo(now); !unwanted.empty()) {
      workers->PostOwn(
          [unwanted = std::make_shared<std::vector<std::string>>(std::move(unwanted))] { unwanted->clear(); });
    }
    buffers.LetGo(now);
    if (shared->answered == 0 || now - lastTrim < kTrimEvery) return;
    shared->answered = 0;
    lastTrim = now;
    workers->PostOwn([] { malloc_trim(0); });
  }

  const HttpLimits limits;
  const HttpHandlers handlers;
  Room room;
  MemoryBudget budget;
  Buffers buffers;
  std::optional<asio::ssl::context> tls;
  std::unique_ptr<Workers> workers;
  std::unique_ptr<Handshakes> handshakes;
  // Everything below belongs to the loop's thread; the connections' coroutines go with it.
  std::optional<Shared> shared;
  asio::io_context io{1};
  tcp::acceptor acceptor;
  asio::signal_set signals;
  asio::steady_timer sweeper;
  std::optional<Clock::time_point> giveUp;
  Clock::time_point lastTrim;
};

HttpServer::HttpServer(const std::string& host, int port, const TlsFiles& tls, const HttpLimits& limits,
                       HttpHandlers handlers)
    : loop(std::make_unique<Loop>(host, port, tls, limits, std::move(handlers))) {}

HttpServer::~HttpServer() = default;

int HttpServer::Port() const { return loop->port; }

void HttpServer::ServeUntilSignalled() { loop->Serve(); }

}  // namespace tez
