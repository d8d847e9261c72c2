#include "server/HttpServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <microhttpd.h>
#include <netdb.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <fstream>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>

namespace tez {
namespace {

using Clock = std::chrono::steady_clock;

// How long a stopping server waits for the answers under way.
constexpr std::chrono::seconds kGraceOnStop{10};
// Deadlines are looked at this often, at the most.
constexpr std::chrono::milliseconds kSweepInterval{100};
constexpr const char* kTlsPriorities = "NORMAL:-VERS-ALL:+VERS-TLS1.3:+VERS-TLS1.2";

[[noreturn]] void ThrowSystemError(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

class Descriptor {
 public:
  explicit Descriptor(int value = -1) : value(value) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (value >= 0) close(value);
  }
  int Get() const { return value; }
  int Release() { return std::exchange(value, -1); }

 private:
  int value;
};

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(file), {}};
  if (!file) throw std::runtime_error("cannot read " + path);
  return text;
}

// SO_REUSEADDR alone, so that a second server on the port fails instead of sharing it.
int Listen(const std::string& host, int port) {
  const addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found) {
    throw std::runtime_error(fmt::format("cannot listen on {}:{}: no such address", host, port));
  }
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, freeaddrinfo);
  Descriptor socket(::socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  const int on = 1;
  if (socket.Get() < 0 || setsockopt(socket.Get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
      bind(socket.Get(), found->ai_addr, found->ai_addrlen) != 0 || listen(socket.Get(), SOMAXCONN) != 0) {
    throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
  }
  return socket.Release();
}

// Every connection needs a descriptor, and the soft limit is often only 1024.
void AllowDescriptors(rlim_t wanted) {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= wanted) return;
  limit.rlim_cur = std::min(wanted, limit.rlim_max);
  setrlimit(RLIMIT_NOFILE, &limit);
}

std::string PeerOf(MHD_Connection* connection) {
  const auto* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
  char text[INET6_ADDRSTRLEN] = "";
  if (!info || !info->client_addr) return text;
  const sockaddr* address = info->client_addr;
  if (address->sa_family == AF_INET) {
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
  } else if (address->sa_family == AF_INET6) {
    inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text, sizeof text);
  }
  return text;
}

MHD_Result Collect(void* target, MHD_ValueKind, const char* name, const char* value) {
  static_cast<std::map<std::string, std::string>*>(target)->try_emplace(name, value ? value : "");
  return MHD_YES;
}

MHD_Result CollectHeader(void* target, MHD_ValueKind, const char* name, const char* value) {
  std::string key = name;
  std::ranges::transform(key, key.begin(), [](unsigned char c) { return std::tolower(c); });
  static_cast<std::map<std::string, std::string>*>(target)->try_emplace(std::move(key), value ? value : "");
  return MHD_YES;
}

MHD_Result CollectField(void* target, MHD_ValueKind, const char* name, const char*, const char*, const char*,
                        const char* data, std::uint64_t, std::size_t size) {
  (*static_cast<std::map<std::string, std::string>*>(target))[name].append(data, size);
  return MHD_YES;
}

// A fixed-size pool of workers that take jobs in order.
class Workers {
 public:
  explicit Workers(unsigned count) {
    for (unsigned i = 0; i < count; ++i) threads.emplace_back([this] { Work(); });
  }
  ~Workers() { Finish(); }

  void Post(std::function<void()> job) {
    {
      const std::scoped_lock lock(mutex);
      jobs.push_back(std::move(job));
    }
    wake.notify_one();
  }

  // Does every job that has been posted, and then stops.
  void Finish() {
    {
      const std::scoped_lock lock(mutex);
      finishing = true;
    }
    wake.notify_all();
    threads.clear();
  }

 private:
  void Work() {
    while (true) {
      std::unique_lock lock(mutex);
      wake.wait(lock, [this] { return finishing || !jobs.empty(); });
      if (jobs.empty()) return;
      const std::function<void()> job = std::move(jobs.front());
      jobs.pop_front();
      lock.unlock();
      job();
    }
  }

  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::function<void()>> jobs;
  bool finishing = false;
  std::vector<std::jthread> threads;
};

}  // namespace

std::string HttpRequest::Header(const std::string& lowerCaseName) const {
  const auto found = headers.find(lowerCaseName);
  return found == headers.end() ? "" : found->second;
}

class HttpServer::Daemon {
 public:
  Daemon(const std::string& host, int wantedPort, const TlsFiles& tls, const HttpLimits& limits, HttpHandlers handlers)
      : limits(limits), handlers(std::move(handlers)), listener(Listen(host, wantedPort)) {
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    AllowDescriptors(limits.connections + 64);

    sockaddr_storage address{};
    socklen_t size = sizeof address;
    getsockname(listener.Get(), reinterpret_cast<sockaddr*>(&address), &size);
    const bool six = address.ss_family == AF_INET6;
    port = ntohs(six ? reinterpret_cast<sockaddr_in6*>(&address)->sin6_port
                     : reinterpret_cast<sockaddr_in*>(&address)->sin_port);

    std::vector<MHD_OptionItem> options = {
        {MHD_OPTION_LISTEN_SOCKET, listener.Get(), nullptr},
        {MHD_OPTION_CONNECTION_LIMIT, limits.connections, nullptr},
        {MHD_OPTION_PER_IP_CONNECTION_LIMIT, limits.connectionsPerAddress, nullptr},
        {MHD_OPTION_CONNECTION_TIMEOUT, static_cast<intptr_t>(limits.idleTimeout.count()), nullptr},
        // Room for the largest head that is allowed, and for reading the body through.
        {MHD_OPTION_CONNECTION_MEMORY_LIMIT, static_cast<intptr_t>(2 * limits.headerBytes + (32 << 10)), nullptr},
        {MHD_OPTION_NOTIFY_CONNECTION, reinterpret_cast<intptr_t>(&Daemon::Notify), this},
        {MHD_OPTION_NOTIFY_COMPLETED, reinterpret_cast<intptr_t>(&Daemon::Completed), this},
    };
    unsigned flags = MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME;
    if (six) flags |= MHD_USE_IPv6;
    if (!tls.certificate.empty()) {
      certificate = ReadFile(tls.certificate);
      key = ReadFile(tls.key);
      flags |= MHD_USE_TLS;
      options.push_back({MHD_OPTION_HTTPS_MEM_CERT, 0, certificate.data()});
      options.push_back({MHD_OPTION_HTTPS_MEM_KEY, 0, key.data()});
      options.push_back({MHD_OPTION_HTTPS_PRIORITIES, 0, const_cast<char*>(kTlsPriorities)});
    }
    options.push_back({MHD_OPTION_END, 0, nullptr});
    daemon = MHD_start_daemon(flags, 0, nullptr, nullptr, &Daemon::Access, this, MHD_OPTION_ARRAY, options.data(),
                              MHD_OPTION_END);
    if (!daemon) {
      throw std::runtime_error(tls.certificate.empty()
                                   ? "the HTTP server cannot start"
                                   : "the certificate and the key are not a matching pair of PEM files");
    }
    listener.Release();
    workers = std::make_unique<Workers>(std::max(1U, limits.workers));
  }

  ~Daemon() {
    workers->Finish();
    // The connections that the last workers resumed.
    MHD_run(daemon);
    MHD_stop_daemon(daemon);
  }

  int port = 0;

  void Serve() {
    const Descriptor signals(signalfd(-1, &stopSignals, SFD_CLOEXEC | SFD_NONBLOCK));
    const Descriptor loop(epoll_create1(EPOLL_CLOEXEC));
    const int daemonEvents = MHD_get_daemon_info(daemon, MHD_DAEMON_INFO_EPOLL_FD)->epoll_fd;
    if (signals.Get() < 0 || loop.Get() < 0 || resumed.Get() < 0) ThrowSystemError("cannot wait for connections");
    for (const int source : {daemonEvents, signals.Get(), resumed.Get()}) {
      epoll_event interest{.events = EPOLLIN, .data = {.fd = source}};
      if (epoll_ctl(loop.Get(), EPOLL_CTL_ADD, source, &interest) != 0) ThrowSystemError("cannot wait for connections");
    }

    std::optional<Clock::time_point> giveUp;
    while (!giveUp || (inFlight > 0 && Clock::now() < *giveUp)) {
      epoll_event events[3];
      const int ready = epoll_wait(loop.Get(), events, 3, NextWake());
      if (ready < 0 && errno != EINTR) ThrowSystemError("cannot wait for connections");
      for (int i = 0; i < ready; ++i) {
        const int source = events[i].data.fd;
        if (source == resumed.Get()) Drain(source);
        if (source == signals.Get() && Drain(source) && !giveUp) {
          giveUp = Clock::now() + kGraceOnStop;
          const MHD_socket listening = MHD_quiesce_daemon(daemon);
          if (listening != MHD_INVALID_SOCKET) close(listening);
        }
      }
      if (MHD_run(daemon) != MHD_YES) throw std::runtime_error("cannot accept connections any more");
      Sweep();
    }
  }

 private:
  // One request on a connection, from its head to its answer.
  struct Exchange {
    HttpRequest request;
    MHD_PostProcessor* form = nullptr;
    std::map<std::string, std::string> fields;
    std::optional<HttpReply> refusal;
    // A refused body that is small enough is read and dropped before the answer, which a client that is still
    // sending would otherwise not see.
    bool drained = false;
    bool refused = false;
    bool dispatched = false;
    std::atomic<bool> answered = false;
    HttpReply reply;

    ~Exchange() {
      if (form) MHD_destroy_post_processor(form);
    }
  };

  struct Link {
    int socket;
    Clock::time_point deadline;
  };

  // Reads all that an eventfd or a signalfd has to say. True if it had something.
  static bool Drain(int descriptor) {
    bool said = false;
    for (signalfd_siginfo words; read(descriptor, &words, sizeof words) > 0;) said = true;
    return said;
  }

  static MHD_Result Access(void* self, MHD_Connection* connection, const char* url, const char* method, const char*,
                           const char* upload, std::size_t* uploadSize, void** context) {
    Daemon& daemon = *static_cast<Daemon*>(self);
    auto* exchange = static_cast<Exchange*>(*context);
    if (!exchange) {
      exchange = new Exchange;
      *context = exchange;
      daemon.Begin(connection, *exchange, url, method);
      return exchange->refusal && !exchange->drained ? daemon.Refuse(connection, *exchange) : MHD_YES;
    }
    if (exchange->refused) return MHD_YES;
    if (*uploadSize > 0) {
      if (!exchange->refusal) {
        exchange->request.body.append(upload, *uploadSize);
        if (exchange->form) MHD_post_process(exchange->form, upload, *uploadSize);
      }
      *uploadSize = 0;
      return MHD_YES;
    }
    if (exchange->refusal) return daemon.Refuse(connection, *exchange);
    if (!exchange->dispatched) {
      daemon.Dispatch(connection, *exchange);
      return MHD_YES;
    }
    if (!exchange->answered.load(std::memory_order_acquire)) return MHD_YES;
    daemon.Arm(connection);
    return daemon.Send(connection, exchange->reply, false);
  }

  void Begin(MHD_Connection* connection, Exchange& exchange, const char* url, const char* method) {
    HttpRequest& request = exchange.request;
    request.method = method;
    request.path = url;
    request.peer = PeerOf(connection);
    const auto headerCount = static_cast<std::size_t>(
        MHD_get_connection_values(connection, MHD_HEADER_KIND, CollectHeader, &request.headers));
    MHD_get_connection_values(connection, MHD_GET_ARGUMENT_KIND, Collect, &request.parameters);
    const auto* head = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_REQUEST_HEADER_SIZE);

    const bool announced = request.headers.contains("content-length");
    const std::uint64_t length = std::strtoull(request.Header("content-length").c_str(), nullptr, 10);
    const auto refuse = [&](int status, const std::string& why) {
      exchange.refusal = handlers.refuse(request, status, why);
      exchange.drained = announced && !request.headers.contains("transfer-encoding") && length <= 2 * limits.bodyBytes;
    };
    if (headerCount > limits.headerCount || (head && head->header_size > limits.headerBytes)) {
      refuse(400, fmt::format("the request has too many headers, or too large ones: send at most {}, of at most "
                              "{} KiB in all",
                              limits.headerCount, limits.headerBytes >> 10));
    } else if (request.headers.contains("transfer-encoding") || request.headers.contains("content-encoding") ||
               !(request.method == "GET" || (request.method == "POST" && announced))) {
      refuse(400, "send a POST with a Content-Length and an uncompressed body");
    } else if (length > limits.bodyBytes) {
      refuse(413, "the request is too large");
    } else {
      exchange.form = MHD_create_post_processor(connection, 1024, CollectField, &exchange.fields);
      request.body.reserve(length);
    }
  }

  // Hands the request to a worker, and the connection waits, out of the event loop, until the answer is ready.
  void Dispatch(MHD_Connection* connection, Exchange& exchange) {
    exchange.dispatched = true;
    for (auto& [name, value] : exchange.fields) exchange.request.parameters.try_emplace(name, std::move(value));
    Disarm(connection);
    ++inFlight;
    MHD_suspend_connection(connection);
    workers->Post([this, connection, &exchange] {
      try {
        exchange.reply = handlers.respond(exchange.request);
      } catch (const std::exception&) {
        exchange.reply = handlers.refuse(exchange.request, 500, "the server could not complete the request");
      }
      exchange.answered.store(true, std::memory_order_release);
      MHD_resume_connection(connection);
      // The library's own signal does not reach a loop outside it.
      const std::uint64_t one = 1;
      if (write(resumed.Get(), &one, sizeof one) < 0) {
        // Full only while the loop has yet to read it, which it will.
      }
    });
  }

  MHD_Result Refuse(MHD_Connection* connection, Exchange& exchange) {
    exchange.refused = true;
    return Send(connection, *exchange.refusal, true);
  }

  MHD_Result Send(MHD_Connection* connection, const HttpReply& reply, bool thenClose) {
    auto* body = new std::string(reply.body);
    MHD_Response* response = MHD_create_response_from_buffer_with_free_callback_cls(
        body->size(), body->data(), [](void* text) { delete static_cast<std::string*>(text); }, body);
    if (!response) {
      delete body;
      return MHD_NO;
    }
    MHD_add_response_header(response, "Cache-Control", "no-store");
    MHD_add_response_header(response, "X-Content-Type-Options", "nosniff");
    if (!reply.contentType.empty()) MHD_add_response_header(response, "Content-Type", reply.contentType.c_str());
    for (const auto& [name, value] : reply.headers) MHD_add_response_header(response, name.c_str(), value.c_str());
    // The unread rest of a refused body must not pass for the next request.
    if (thenClose) MHD_add_response_header(response, "Connection", "close");
    const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(reply.status), response);
    MHD_destroy_response(response);
    return queued;
  }

  static void Notify(void* self, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode code) {
    Daemon& daemon = *static_cast<Daemon*>(self);
    if (code == MHD_CONNECTION_NOTIFY_CLOSED) {
      daemon.links.erase(connection);
      return;
    }
    const auto* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
    daemon.links[connection] = {info ? info->connect_fd : -1, {}};
    daemon.Arm(connection);
  }

  static void Completed(void* self, MHD_Connection* connection, void** context, MHD_RequestTerminationCode) {
    Daemon& daemon = *static_cast<Daemon*>(self);
    const std::unique_ptr<Exchange> exchange(static_cast<Exchange*>(std::exchange(*context, nullptr)));
    if (exchange && exchange->dispatched) --daemon.inFlight;
    daemon.Arm(connection);
  }

  void Arm(MHD_Connection* connection) {
    if (const auto link = links.find(connection); link != links.end()) {
      link->second.deadline = Clock::now() + limits.requestTimeout;
      nextSweep = std::min(nextSweep, link->second.deadline);
    }
  }

  void Disarm(MHD_Connection* connection) {
    if (const auto link = links.find(connection); link != links.end()) link->second.deadline = Clock::time_point::max();
  }

  // The library closes a connection that is silent, but not one that trickles; this closes those that are late.
  void Sweep() {
    const auto now = Clock::now();
    if (now < nextSweep) return;
    nextSweep = Clock::time_point::max();
    for (auto& [connection, link] : links) {
      if (link.deadline <= now) {
        if (link.socket >= 0) shutdown(link.socket, SHUT_RDWR);
        link.deadline = Clock::time_point::max();
      }
      nextSweep = std::min(nextSweep, link.deadline);
    }
    nextSweep = std::max(nextSweep, now + kSweepInterval);
  }

  int NextWake() const {
    auto wait = std::chrono::milliseconds(1000);
    MHD_UNSIGNED_LONG_LONG library = 0;
    if (MHD_get_timeout(daemon, &library) == MHD_YES) wait = std::min(wait, std::chrono::milliseconds(library));
    if (nextSweep != Clock::time_point::max()) {
      const auto untilSweep = std::chrono::ceil<std::chrono::milliseconds>(nextSweep - Clock::now());
      wait = std::min(wait, std::max(untilSweep, std::chrono::milliseconds(0)));
    }
    return static_cast<int>(wait.count());
  }

  const HttpLimits limits;
  const HttpHandlers handlers;
  Descriptor listener;
  const Descriptor resumed{eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)};
  sigset_t stopSignals;
  std::string certificate;
  std::string key;
  MHD_Daemon* daemon = nullptr;
  std::unique_ptr<Workers> workers;
  std::unordered_map<MHD_Connection*, Link> links;
  Clock::time_point nextSweep = Clock::time_point::max();
  int inFlight = 0;
};

HttpServer::HttpServer(const std::string& host, int port, const TlsFiles& tls, const HttpLimits& limits,
                       HttpHandlers handlers)
    : daemon(std::make_unique<Daemon>(host, port, tls, limits, std::move(handlers))) {}

HttpServer::~HttpServer() = default;

int HttpServer::Port() const { return daemon->port; }

void HttpServer::ServeUntilSignalled() { daemon->Serve(); }

}  // namespace tez
