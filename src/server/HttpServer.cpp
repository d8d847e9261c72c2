#include "server/HttpServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <linux/tcp.h>
#include <malloc.h>
#include <microhttpd.h>
#include <netdb.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <deque>
#include <fstream>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>

#include "server/Workers.h"
#include "service/JsonShape.h"

namespace tez {
namespace {

using Clock = std::chrono::steady_clock;

// Deadlines and the pace of requests are looked at this often.
constexpr std::chrono::milliseconds kSweepInterval{100};
// What the library may use for each connection: the largest head that is allowed, with room to read a body through.
constexpr std::size_t kConnectionMemory = 32 << 10;
// Memory that requests left behind goes back to the system this often, at the most, while requests end.
constexpr std::chrono::seconds kTrimEvery{1};
// A request that has begun to arrive must bring this many bytes a second, judged over each stretch of kRateWindow,
// the first of which is its grace.
constexpr std::uint64_t kMinimumRate = 32;
constexpr std::chrono::seconds kRateWindow{2};
// A body this small is always taken: the cap on connections bounds what such bodies hold together.
constexpr std::size_t kSmallBody = 16 << 10;
// A new connection that has brought nothing is taken for one that waits for a request only after this: its client has
// had time to send one.
constexpr std::chrono::milliseconds kSettle{250};
// Connections that the library may hold beyond the cap while this makes room for them or refuses them.
constexpr unsigned kRoomBeyondCap = 64;
// What a full server suggests to a refused client.
constexpr int kRetryAfterSeconds = 5;
// TLS 1.3, and in 1.2 only ephemeral key exchange with authenticated encryption, so that a stolen key opens no
// recorded conversation.
constexpr const char* kTlsPriorities =
    "SECURE128:-VERS-ALL:+VERS-TLS1.3:+VERS-TLS1.2:-KX-ALL:+ECDHE-ECDSA:+ECDHE-RSA:-CIPHER-ALL:"
    "+AES-128-GCM:+AES-256-GCM:+CHACHA20-POLY1305:-MAC-ALL:+AEAD";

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

bool HasNul(std::string_view text) { return text.find('\0') != std::string_view::npos; }

// All that the connection has received, TLS and all.
std::uint64_t ReceivedBytes(int socket) {
  tcp_info info{};
  socklen_t size = sizeof info;
  if (socket < 0 || getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0) return 0;
  return info.tcpi_bytes_received;
}

// Whether the client has shut its side with nothing left unread, so that no request of it can come whole.
bool PeerGone(int socket) {
  pollfd watched{.fd = socket, .events = POLLRDHUP};
  if (socket < 0 || poll(&watched, 1, 0) != 1) return false;
  if ((watched.revents & (POLLHUP | POLLERR)) != 0) return true;
  int unread = 0;
  return (watched.revents & POLLRDHUP) != 0 && ioctl(socket, FIONREAD, &unread) == 0 && unread == 0;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
  return lowered;
}

// Where a request ends must be plain, or a proxy in front could read it otherwise than the server, and pass a second
// request hidden in the first: every Content-Length the same number, in digits alone, and no blank in a name.
class Framing {
 public:
  void Take(std::string_view name, std::string_view value) {
    if (!problem.empty()) return;
    if (name.empty() || std::ranges::any_of(name, IsBlank)) {
      problem = "a header's name must not be empty or hold blanks, nor be followed by one before its colon";
      return;
    }
    if (Lowered(name) != "content-length") return;
    while (!value.empty() && IsBlank(value.front())) value.remove_prefix(1);
    while (!value.empty() && IsBlank(value.back())) value.remove_suffix(1);
    if (value.empty() || value.size() > 18 ||
        !std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; })) {
      problem = "the Content-Length must be a number of bytes, in digits";
    } else if (length && *length != value) {
      problem = "the request must not have two different Content-Lengths";
    }
    length = value;
  }

  std::string problem;

 private:
  std::optional<std::string> length;
};

// Names and values as long as they are, for a NUL byte must not cut one short unseen.
struct Values {
  std::map<std::string, std::string>& into;
  bool lowerCaseNames = false;
  bool nul = false;
  // Where each name and value lies in the head, in order.
  std::vector<std::pair<std::string_view, std::string_view>> spans;
};

MHD_Result Collect(void* target, MHD_ValueKind, const char* name, std::size_t nameSize, const char* value,
                   std::size_t valueSize) {
  auto& values = *static_cast<Values*>(target);
  const std::string_view key(name ? name : "", name ? nameSize : 0);
  const std::string_view text(value ? value : "", value ? valueSize : 0);
  values.nul = values.nul || HasNul(key) || HasNul(text);
  values.spans.emplace_back(key, text);
  values.into.try_emplace(values.lowerCaseNames ? Lowered(key) : std::string(key), text);
  return MHD_YES;
}

// The library reads a header line up to its end, but keeps its name and value only up to a NUL byte: whatever follows
// one stays in the head, between the value and the next line. The head lies in one piece from the method on, so a
// byte there that is neither a separator nor a line end is what a NUL hid. Of a head laid out otherwise, nothing is
// said.
bool HidesBytesAfterNul(const char* head, std::size_t headSize,
                        const std::vector<std::pair<std::string_view, std::string_view>>& spans) {
  const char* end = head + headSize;
  const auto only = [&](const char* from, const char* to, std::string_view allowed, bool& hidden) {
    if (from < head || to > end || from > to) return false;
    hidden = hidden || std::any_of(from, to, [&](char c) { return allowed.find(c) == std::string_view::npos; });
    return true;
  };
  using namespace std::string_view_literals;
  bool hidden = false;
  for (std::size_t i = 0; i < spans.size(); ++i) {
    const auto& [name, value] = spans[i];
    const char* next = i + 1 < spans.size() ? spans[i + 1].first.data() : end;
    if (!only(name.data() + name.size(), value.data(), "\0: \t"sv, hidden) ||
        !only(value.data() + value.size(), next, "\0\r\n"sv, hidden)) {
      return false;
    }
  }
  return hidden;
}

// A form's fields, and whether a NUL came in a name or a value: the library hands names on cut at one.
struct Fields {
  std::map<std::string, std::string> values;
  bool nul = false;
  bool urlEncoded = false;
  // The last bytes of the body so far, where a %00 may have begun.
  std::string tail;

  void Feed(std::string_view bytes) {
    nul = nul || HasNul(bytes);
    if (!urlEncoded) return;
    const std::string text = tail + std::string(bytes);
    nul = nul || text.find("%00") != std::string::npos;
    tail = text.substr(text.size() - std::min<std::size_t>(text.size(), 2));
  }
};

MHD_Result CollectField(void* target, MHD_ValueKind, const char* name, const char*, const char*, const char*,
                        const char* data, std::uint64_t, std::size_t size) {
  auto& fields = *static_cast<Fields*>(target);
  const std::string_view text(data ? data : "", data ? size : 0);
  fields.nul = fields.nul || HasNul(text);
  fields.values[name].append(text);
  return MHD_YES;
}

// A reply written straight onto a socket that the library has yet to read from, or will not answer on.
std::string RawReply(const HttpReply& reply) {
  std::string text = fmt::format(
      "HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\n"
      "Cache-Control: no-store\r\nConnection: close\r\n",
      reply.status, reply.status == 400 ? "Bad Request" : "Service Unavailable", reply.contentType, reply.body.size());
  for (const auto& [name, value] : reply.headers) text += fmt::format("{}: {}\r\n", name, value);
  return text + "\r\n" + reply.body;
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

class HttpServer::Daemon {
 public:
  Daemon(const std::string& host, int wantedPort, const TlsFiles& tls, const HttpLimits& limits, HttpHandlers handlers)
      : limits(limits), handlers(std::move(handlers)), listener(Listen(host, wantedPort)) {
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    sockaddr_storage address{};
    socklen_t size = sizeof address;
    getsockname(listener.Get(), reinterpret_cast<sockaddr*>(&address), &size);
    const bool six = address.ss_family == AF_INET6;
    port = ntohs(six ? reinterpret_cast<sockaddr_in6*>(&address)->sin6_port
                     : reinterpret_cast<sockaddr_in*>(&address)->sin_port);

    std::vector<MHD_OptionItem> options = {
        {MHD_OPTION_LISTEN_SOCKET, listener.Get(), nullptr},
        // The cap itself is kept here, which makes room for a new connection or refuses it in words, and so is the
        // bound of each sender, whose addresses the library would count one by one.
        {MHD_OPTION_CONNECTION_LIMIT, limits.connections + kRoomBeyondCap, nullptr},
        {MHD_OPTION_CONNECTION_TIMEOUT, static_cast<intptr_t>(limits.idleTimeout.count()), nullptr},
        // Room for the largest head that is allowed, and for reading the body through. The library takes a pool of
        // up to 32 KiB from the heap, and a larger one from a mapping of its own; a mapping waits for the process's
        // lock on its memory map, which the hashes of passwords, each mapping and unmapping 19 MiB, hold much of the
        // time, so that under a flood of sign-ins every connection accepted would wait tens of milliseconds for it.
        {MHD_OPTION_CONNECTION_MEMORY_LIMIT, static_cast<intptr_t>(kConnectionMemory), nullptr},
        {MHD_OPTION_NOTIFY_CONNECTION, reinterpret_cast<intptr_t>(&Daemon::Notify), this},
        {MHD_OPTION_NOTIFY_COMPLETED, reinterpret_cast<intptr_t>(&Daemon::Completed), this},
        {MHD_OPTION_URI_LOG_CALLBACK, reinterpret_cast<intptr_t>(&Daemon::Started), this},
        {MHD_OPTION_UNESCAPE_CALLBACK, reinterpret_cast<intptr_t>(&Daemon::Unescape), this},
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
    plain = tls.certificate.empty();
    options.push_back({MHD_OPTION_END, 0, nullptr});
    if (loop.Get() < 0 || resumed.Get() < 0) ThrowSystemError("cannot wait for connections");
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
    const int daemonEvents = MHD_get_daemon_info(daemon, MHD_DAEMON_INFO_EPOLL_FD)->epoll_fd;
    if (signals.Get() < 0) ThrowSystemError("cannot wait for connections");
    for (const int source : {daemonEvents, signals.Get(), resumed.Get()}) {
      epoll_event interest{.events = EPOLLIN, .data = {.fd = source}};
      if (epoll_ctl(loop.Get(), EPOLL_CTL_ADD, source, &interest) != 0) ThrowSystemError("cannot wait for connections");
    }

    // Each request that has begun has a deadline, so a stopping server ends within two of them.
    std::optional<Clock::time_point> giveUp;
    while (!giveUp || ((open > 0 || busy > 0 || inFlight > 0) && Clock::now() < *giveUp)) {
      epoll_event events[64];
      const int ready = epoll_wait(loop.Get(), events, 64, NextWake());
      if (ready < 0 && errno != EINTR) ThrowSystemError("cannot wait for connections");
      bool stop = false;
      for (int i = 0; i < ready; ++i) {
        const int source = events[i].data.fd;
        if (source == resumed.Get()) {
          Drain(source);
        } else if (source == signals.Get()) {
          stop = Drain(source) || stop;
        } else if (source != daemonEvents) {
          OnSocket(source, events[i].events);
        }
      }
      if (MHD_run(daemon) != MHD_YES) throw std::runtime_error("cannot accept connections any more");
      if (stop && !giveUp) {
        giveUp = Clock::now() + 2 * limits.requestTimeout + std::chrono::seconds(1);
        BeginStopping();
      }
      Sweep();
      GiveBackMemory();
    }
  }

 private:
  // One request on a connection, from its head to its answer.
  struct Exchange {
    HttpRequest request;
    MHD_PostProcessor* form = nullptr;
    Fields fields;
    std::optional<JsonShape> shape;
    std::optional<HttpReply> refusal;
    // A refused body that is small enough is read and dropped before the answer, which a client that is still
    // sending would otherwise not see.
    bool drained = false;
    bool refused = false;
    bool dispatched = false;
    std::atomic<bool> answered = false;
    HttpReply reply;
    // What the body counts against the memory that bodies share.
    std::size_t charge = 0;

    ~Exchange() {
      if (form) MHD_destroy_post_processor(form);
    }
  };

  struct Link {
    int socket;
    std::string sender;
    Clock::time_point deadline;
    // Since when it has had no request under way: the connection that has waited longest makes room first.
    Clock::time_point idleSince;
    // From the first line of a request to the end of its answer.
    bool busy = false;
    // From the request's dispatch, or its refusal, to the end of its answer: it is no longer arriving.
    bool served = false;
    // Its answer is on its way: no worker has it, and a client that has gone will never take the rest.
    bool replying = false;
    // Shut, for the library to close at its next look.
    bool closing = false;
    // A %00 in the path or the query of the request under way.
    bool nul = false;
    // Where its target ends in the request line, as it came.
    const char* targetEnd = nullptr;
    // What the connection had received when its request could begin; since when the request's bytes come, and what
    // had come at the last look at its pace.
    std::uint64_t mark = 0;
    std::optional<Clock::time_point> arrivingSince;
    // What the connection had received at the last sweep.
    std::uint64_t received = 0;
    // It has yet to see a request through.
    bool fresh = true;
    Clock::time_point pacedAt;
    std::uint64_t pacedBytes = 0;
    // The head as far as it has been read ahead of the library, while that can be done.
    std::string head;
    bool headRead = false;
  };

  // Reads all that an eventfd or a signalfd has to say. True if it had something.
  static bool Drain(int descriptor) {
    bool said = false;
    for (signalfd_siginfo words; read(descriptor, &words, sizeof words) > 0;) said = true;
    return said;
  }

  static MHD_Result Access(void* self, MHD_Connection* connection, const char* url, const char* method,
                           const char* version, const char* upload, std::size_t* uploadSize, void** context) {
    Daemon& daemon = *static_cast<Daemon*>(self);
    auto* exchange = static_cast<Exchange*>(*context);
    if (!exchange) {
      exchange = new Exchange;
      *context = exchange;
      daemon.Begin(connection, *exchange, url, method, version);
      return exchange->refusal && !exchange->drained ? daemon.Refuse(connection, *exchange) : MHD_YES;
    }
    if (exchange->refused) return MHD_YES;
    if (*uploadSize > 0) {
      const std::string_view bytes(upload, *uploadSize);
      if (!exchange->refusal && !daemon.Shapely(*exchange, bytes)) {
        exchange->drained = true;
      } else if (!exchange->refusal && exchange->form) {
        exchange->fields.Feed(bytes);
        MHD_post_process(exchange->form, upload, *uploadSize);
      } else if (!exchange->refusal) {
        exchange->request.body.append(bytes);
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
    daemon.Release(*exchange);
    daemon.Arm(connection);
    return daemon.Send(connection, exchange->reply, false);
  }

  void Begin(MHD_Connection* connection, Exchange& exchange, const char* url, const char* method, const char* version) {
    HttpRequest& request = exchange.request;
    request.method = method;
    request.path = url;
    request.peer = PeerOf(connection);
    request.sender = SenderOf(request.peer);
    Values headers{request.headers, true};
    Values query{request.parameters};
    const auto headerCount =
        static_cast<std::size_t>(MHD_get_connection_values_n(connection, MHD_HEADER_KIND, Collect, &headers));
    MHD_get_connection_values_n(connection, MHD_GET_ARGUMENT_KIND, Collect, &query);
    const auto* head = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_REQUEST_HEADER_SIZE);
    const auto link = links.find(connection);
    // A NUL in the request line cuts its target short of the version, which is found from the end.
    const char* targetEnd = link != links.end() ? link->second.targetEnd : nullptr;
    const bool nul = headers.nul || query.nul || (link != links.end() && link->second.nul) ||
                     (targetEnd && targetEnd > method && targetEnd <= version &&
                      std::any_of(targetEnd, version, [](char c) { return c != ' ' && c != '\t' && c != '\0'; })) ||
                     (head && HidesBytesAfterNul(method, head->header_size, headers.spans));
    Framing framing;
    for (const auto& [name, value] : headers.spans) framing.Take(name, value);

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
    } else if (nul) {
      refuse(400, "the request's path, query and headers must not contain NUL bytes");
    } else if (!framing.problem.empty()) {
      refuse(400, framing.problem);
      // Where the body ends is not known.
      exchange.drained = false;
    } else if (request.headers.contains("transfer-encoding") || request.headers.contains("content-encoding") ||
               !(request.method == "GET" || (request.method == "POST" && announced))) {
      refuse(400, "send a POST with a Content-Length and an uncompressed body");
    } else if (length > limits.bodyBytes) {
      refuse(413,
             fmt::format("the request is too large: send at most {} KiB, as application/json", limits.bodyBytes >> 10));
    } else {
      exchange.form = MHD_create_post_processor(connection, 1024, CollectField, &exchange.fields);
      // A form's fields may take twice its length as they grow.
      const std::size_t charge = exchange.form ? 2 * length : length;
      if (length > kSmallBody && bodyMemory + charge > limits.bodyMemory) {
        refuse(503, "the server is busy: try again in a few seconds");
        exchange.refusal->headers.emplace_back("Retry-After", std::to_string(kRetryAfterSeconds));
        return;
      }
      exchange.charge = charge;
      bodyMemory += charge;
      exchange.fields.urlEncoded =
          Lowered(request.Header("content-type")).starts_with("application/x-www-form-urlencoded");
      if (!exchange.form) {
        exchange.shape.emplace(limits.jsonDepth, limits.jsonValues);
        request.body.reserve(length);
      }
    }
  }

  // False when the JSON body has proved too deep or too crowded, and is then refused; the rest of it is read and
  // dropped.
  bool Shapely(Exchange& exchange, std::string_view bytes) {
    if (!exchange.shape || exchange.shape->Feed(bytes)) return true;
    exchange.refusal = exchange.shape->tooDeep
                           ? handlers.refuse(exchange.request, 400, "the request is nested too deeply")
                           : handlers.refuse(exchange.request, 413, "the request has too many values");
    exchange.request.body = {};
    Release(exchange);
    return false;
  }

  // Hands the request to a worker, and the connection waits, out of the event loop, until the answer is ready.
  void Dispatch(MHD_Connection* connection, Exchange& exchange) {
    if (exchange.fields.nul || HasNul(exchange.request.body)) {
      exchange.refusal = handlers.refuse(exchange.request, 400, "the body must not contain NUL bytes");
      Refuse(connection, exchange);
      return;
    }
    exchange.dispatched = true;
    for (auto& [name, value] : exchange.fields.values) {
      exchange.request.parameters.try_emplace(name, std::move(value));
    }
    exchange.fields.values.clear();
    Disarm(connection);
    Serving(connection);
    const auto link = links.find(connection);
    const int socket = link != links.end() ? link->second.socket : -1;
    ++inFlight;
    MHD_suspend_connection(connection);
    // A suspended connection stays open, so its socket may be looked at from the worker.
    workers->Post(exchange.request.sender, handlers.lane ? handlers.lane(exchange.request) : Lane::Stranger,
                  [this, connection, &exchange, socket] {
                    try {
                      // A client that has gone before its turn came has given up on it: a queue of hashes that nobody
                      // waits for would keep everyone else waiting.
                      exchange.reply = PeerGone(socket) ? handlers.refuse(exchange.request, 503, "the client has gone")
                                                        : handlers.respond(exchange.request);
                    } catch (const std::exception&) {
                      exchange.reply =
                          handlers.refuse(exchange.request, 500, "the server could not complete the request");
                    }
                    // The body's memory is given up as soon as it has served.
                    exchange.request.body = std::string();
                    exchange.request.parameters.clear();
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
    Release(exchange);
    Serving(connection);
    return Send(connection, *exchange.refusal, true);
  }

  void Release(Exchange& exchange) { bodyMemory -= std::exchange(exchange.charge, 0); }

  void Serving(MHD_Connection* connection) {
    if (const auto link = links.find(connection); link != links.end()) link->second.served = true;
  }

  // The body moves into the response, which the library sends from as the client takes it: a reply is made once.
  MHD_Result Send(MHD_Connection* connection, HttpReply& reply, bool thenClose) {
    if (const auto link = links.find(connection); link != links.end()) link->second.replying = true;
    auto* body = new std::string(std::move(reply.body));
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
    // The unread rest of a refused body must not pass for the next request, and a stopping server takes no more.
    if (thenClose || stopping) MHD_add_response_header(response, "Connection", "close");
    const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(reply.status), response);
    MHD_destroy_response(response);
    return queued;
  }

  static void Notify(void* self, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode code) {
    Daemon& daemon = *static_cast<Daemon*>(self);
    if (code == MHD_CONNECTION_NOTIFY_CLOSED) {
      if (const auto link = daemon.links.find(connection); link != daemon.links.end()) {
        daemon.Forget(link->second);
        if (link->second.busy) --daemon.busy;
        daemon.sockets.erase(link->second.socket);
        daemon.links.erase(link);
      }
      return;
    }
    const auto* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
    const int socket = info ? info->connect_fd : -1;
    Link& link = daemon.links[connection] = {socket, SenderOf(PeerOf(connection)), {}, Clock::now()};
    ++daemon.open;
    ++daemon.senders[link.sender];
    daemon.Arm(connection);
    if (socket >= 0) {
      daemon.sockets[socket] = connection;
      // Edge-triggered, as the library's own: told when bytes come, and when the client shuts its side.
      epoll_event interest{.events = EPOLLIN | EPOLLRDHUP | EPOLLET, .data = {.fd = socket}};
      epoll_ctl(daemon.loop.Get(), EPOLL_CTL_ADD, socket, &interest);
      if (!daemon.plain) link.headRead = true;
    }
    if (daemon.stopping || daemon.senders[link.sender] > daemon.limits.connectionsPerAddress) return daemon.Close(link);
    // What came with the connection is looked at before the library reads it.
    daemon.ReadHeadAhead(link);
    if (!link.closing && daemon.open > daemon.limits.connections) daemon.MakeRoom(connection, link);
  }

  static void* Started(void* self, const char* target, MHD_Connection* connection) {
    Daemon& daemon = *static_cast<Daemon*>(self);
    if (const auto link = daemon.links.find(connection); link != daemon.links.end() && !link->second.busy) {
      link->second.busy = true;
      link->second.nul = false;
      link->second.targetEnd = target + std::strlen(target);
      if (!link->second.arrivingSince) daemon.BeginArriving(link->second, Clock::now());
      ++daemon.busy;
    }
    return nullptr;
  }

  static void Completed(void* self, MHD_Connection* connection, void** context, MHD_RequestTerminationCode) {
    Daemon& daemon = *static_cast<Daemon*>(self);
    const std::unique_ptr<Exchange> exchange(static_cast<Exchange*>(std::exchange(*context, nullptr)));
    if (exchange && exchange->dispatched) --daemon.inFlight;
    if (exchange) daemon.Release(*exchange);
    ++daemon.completedSinceTrim;
    if (const auto link = daemon.links.find(connection); link != daemon.links.end()) {
      Link& ended = link->second;
      if (ended.busy) --daemon.busy;
      ended.busy = false;
      ended.served = false;
      ended.replying = false;
      ended.fresh = false;
      ended.idleSince = Clock::now();
      ended.mark = ended.received = ReceivedBytes(ended.socket);
      ended.arrivingSince.reset();
      ended.head.clear();
      ended.headRead = !daemon.plain;
      if (daemon.stopping || PeerGone(ended.socket)) daemon.Close(ended);
    }
    daemon.Arm(connection);
  }

  void BeginArriving(Link& link, Clock::time_point now) {
    link.arrivingSince = now;
    link.pacedAt = now;
    link.pacedBytes = link.mark;
  }

  // Bytes have come, or the client has shut its side.
  void OnSocket(int socket, std::uint32_t events) {
    const auto connection = sockets.find(socket);
    if (connection == sockets.end()) return;
    const auto link = links.find(connection->second);
    if (link == links.end() || link->second.closing) return;
    if ((events & (EPOLLRDHUP | EPOLLHUP | EPOLLERR)) != 0 && MayGo(link->second) && PeerGone(socket)) {
      return Close(link->second);
    }
    if (link->second.served || (events & EPOLLIN) == 0) return;
    Link& arriving = link->second;
    arriving.received = ReceivedBytes(socket);
    if (!arriving.arrivingSince && arriving.received != arriving.mark) BeginArriving(arriving, Clock::now());
    ReadHeadAhead(arriving);
  }

  // The library answers a Content-Length that it cannot read in words of its own, and twice over; so the head is
  // looked at here as it comes, before the library takes it, and such a request gets one refusal. When the library
  // has taken bytes first, this is left to the checks of the whole head.
  void ReadHeadAhead(Link& link) {
    if (link.headRead) return;
    int unread = 0;
    if (ioctl(link.socket, FIONREAD, &unread) != 0 || unread <= 0) return;
    const std::uint64_t received = ReceivedBytes(link.socket);
    const std::uint64_t seen = link.mark + link.head.size();
    const std::uint64_t first = received - static_cast<std::uint64_t>(unread);
    if (first > seen || (first < seen && link.head.empty())) {
      link.headRead = true;
      return;
    }
    std::string bytes(std::min<std::size_t>(static_cast<std::size_t>(unread), limits.headerBytes + 4), '\0');
    const ssize_t got = recv(link.socket, bytes.data(), bytes.size(), MSG_PEEK | MSG_DONTWAIT);
    if (got <= 0 || static_cast<std::uint64_t>(got) <= seen - first) return;
    link.head.append(bytes, seen - first, static_cast<std::size_t>(got) - (seen - first));
    const std::size_t end = link.head.find("\r\n\r\n");
    const std::size_t last = end != std::string::npos ? end : link.head.rfind("\r\n");
    const std::string_view lines(link.head.data(), last == std::string::npos ? 0 : last + 2);
    Framing framing;
    // The request line, then its headers, each that has come whole.
    for (std::size_t at = lines.find("\r\n"); at != std::string_view::npos && at + 2 < lines.size();) {
      const std::size_t next = lines.find("\r\n", at + 2);
      const std::string_view line =
          lines.substr(at + 2, (next == std::string_view::npos ? lines.size() : next) - at - 2);
      if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        framing.Take(line.substr(0, colon), line.substr(colon + 1));
      }
      at = next;
    }
    if (!framing.problem.empty()) {
      HttpRequest request;
      request.peer = request.sender = link.sender;
      const std::string text = RawReply(handlers.refuse(request, 400, framing.problem));
      if (send(link.socket, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT) < 0) {
        // The client has gone already.
      }
      Close(link);
    }
    if (end != std::string::npos || link.head.size() > limits.headerBytes || !framing.problem.empty()) {
      link.headRead = true;
      link.head = {};
    }
  }

  // Past the cap, a connection whose client has gone is closed first (the loop closes each as soon as it hears of it),
  // then the one that has waited longest for its next request, then the slowest request still arriving, by the bytes
  // it has brought in the time it has taken; only when every request has arrived whole is the new one told to come
  // back later.
  void MakeRoom(MHD_Connection* newcomer, Link& arrived) {
    // A client that has taken its answer and gone may have left since the loop last heard, while the library, which
    // ends the request only once it has looked at it again, went on to accept this one.
    for (auto& [connection, link] : links) {
      if (connection != newcomer && link.replying && MayGo(link) && PeerGone(link.socket)) Close(link);
    }
    if (open <= limits.connections) return;
    const auto now = Clock::now();
    Link* longest = nullptr;
    Link* slowest = nullptr;
    double slowestRate = 0;
    // As the last sweep or the last bytes saw each, which spares a look at every connection for each that comes; and
    // when that finds none, as each is now.
    for (const bool look : {false, true}) {
      for (auto& [connection, link] : links) {
        if (connection == newcomer || link.closing || link.served) continue;
        if (look) link.received = ReceivedBytes(link.socket);
        if (link.received == link.mark) {
          const bool settled = !link.fresh || now - link.idleSince >= kSettle;
          if (settled && (!longest || link.idleSince < longest->idleSince)) longest = &link;
          continue;
        }
        if (!link.arrivingSince) BeginArriving(link, now);
        // A young request is judged as if it had taken its grace, so that one that has just begun to come, whole as
        // it may soon be, is not the first to go.
        const double seconds =
            std::chrono::duration<double>(std::max<Clock::duration>(now - *link.arrivingSince, kRateWindow)).count();
        const double rate = static_cast<double>(link.received - link.mark) / seconds;
        if (!slowest || rate < slowestRate) {
          slowest = &link;
          slowestRate = rate;
        }
      }
      if (longest || slowest) break;
    }
    if (longest || slowest) {
      Close(longest ? *longest : *slowest);
      return;
    }
    // The clients that have gone since the loop last heard.
    for (auto& [connection, link] : links) {
      if (connection != newcomer && MayGo(link) && PeerGone(link.socket)) Close(link);
    }
    if (open <= limits.connections) return;
    if (plain && arrived.socket >= 0) {
      HttpRequest request;
      request.peer = PeerOf(newcomer);
      request.sender = arrived.sender;
      HttpReply reply = handlers.refuse(request, 503, "the server is full: try again in a few seconds");
      reply.headers.emplace_back("Retry-After", std::to_string(kRetryAfterSeconds));
      const std::string text = RawReply(reply);
      if (send(arrived.socket, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT) < 0) {
        // The client has gone already.
      }
    }
    Close(arrived);
  }

  // Whether the connection may be closed once its client has gone: all but one whose request a worker has, which
  // stays until the worker is done with it, so that its place, and its sender's, bound what the workers are given.
  static bool MayGo(const Link& link) { return !link.closing && (!link.served || link.replying); }

  void Close(Link& link) {
    if (link.closing) return;
    Forget(link);
    link.closing = true;
    if (link.socket >= 0) shutdown(link.socket, SHUT_RDWR);
    link.deadline = Clock::time_point::max();
  }

  // A connection that is closing counts no more against the cap or its sender's bound.
  void Forget(const Link& link) {
    if (link.closing) return;
    --open;
    if (const auto sender = senders.find(link.sender); sender != senders.end() && --sender->second == 0) {
      senders.erase(sender);
    }
  }

  // Stops accepting, closes the connections that wait for a request, and lets the others finish theirs.
  void BeginStopping() {
    stopping = true;
    const MHD_socket listening = MHD_quiesce_daemon(daemon);
    if (listening != MHD_INVALID_SOCKET) close(listening);
    for (auto& [connection, link] : links) {
      // One whose request has come but is still unread is served.
      char byte = 0;
      if ((!link.busy && recv(link.socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0) ||
          (MayGo(link) && PeerGone(link.socket))) {
        Close(link);
      }
    }
  }

  void Arm(MHD_Connection* connection) {
    if (const auto link = links.find(connection); link != links.end() && !link->second.closing) {
      link->second.deadline = Clock::now() + limits.requestTimeout;
    }
  }

  void Disarm(MHD_Connection* connection) {
    if (const auto link = links.find(connection); link != links.end()) link->second.deadline = Clock::time_point::max();
  }

  // The library closes a connection that is silent, but not one that trickles, nor one whose client has gone with
  // half a request sent; this closes those, and those that are late.
  void Sweep() {
    const auto now = Clock::now();
    if (now < nextSweep) return;
    nextSweep = now + kSweepInterval;
    for (auto& [connection, link] : links) {
      if (link.closing) continue;
      if (link.deadline <= now || (MayGo(link) && PeerGone(link.socket))) {
        Close(link);
        continue;
      }
      if (link.served) continue;
      const std::uint64_t received = link.received = ReceivedBytes(link.socket);
      if (!link.arrivingSince) {
        if (received != link.mark) BeginArriving(link, now);
      } else if (now - link.pacedAt >= kRateWindow) {
        const auto stretch = std::chrono::duration<double>(now - link.pacedAt).count();
        if (static_cast<double>(received - link.pacedBytes) < static_cast<double>(kMinimumRate) * stretch) {
          Close(link);
          continue;
        }
        link.pacedAt = now;
        link.pacedBytes = received;
      }
    }
  }

  // The workers' arenas keep what a flood made them take, unless they are told to let it go: at most once a second
  // while requests end, so that a steady trickle after a burst does not keep it.
  void GiveBackMemory() {
    const auto now = Clock::now();
    if (completedSinceTrim == 0 || now - lastTrim < kTrimEvery) return;
    completedSinceTrim = 0;
    lastTrim = now;
    workers->Post("", Lane::Stranger, [] { malloc_trim(0); });
  }

  int NextWake() const {
    auto wait = std::chrono::milliseconds(1000);
    MHD_UNSIGNED_LONG_LONG library = 0;
    if (MHD_get_timeout(daemon, &library) == MHD_YES) wait = std::min(wait, std::chrono::milliseconds(library));
    if (!links.empty()) {
      const auto untilSweep = std::chrono::ceil<std::chrono::milliseconds>(nextSweep - Clock::now());
      wait = std::min(wait, std::max(untilSweep, std::chrono::milliseconds(0)));
    }
    if (completedSinceTrim > 0) wait = std::min(wait, std::chrono::milliseconds(kSweepInterval));
    return static_cast<int>(wait.count());
  }

  // The library's own decoding, which notes a %00 that would end the text early.
  static std::size_t Unescape(void* self, MHD_Connection* connection, char* text) {
    const std::size_t size = MHD_http_unescape(text);
    if (HasNul({text, size})) {
      auto& links = static_cast<Daemon*>(self)->links;
      if (const auto link = links.find(connection); link != links.end()) link->second.nul = true;
    }
    return size;
  }

  const HttpLimits limits;
  const HttpHandlers handlers;
  Descriptor listener;
  const Descriptor resumed{eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)};
  // The library's events, the signals, the workers' word and every connection's socket.
  const Descriptor loop{epoll_create1(EPOLL_CLOEXEC)};
  sigset_t stopSignals;
  std::string certificate;
  std::string key;
  bool plain = true;
  MHD_Daemon* daemon = nullptr;
  std::unique_ptr<Workers> workers;
  // Everything below belongs to the thread of the event loop.
  std::unordered_map<MHD_Connection*, Link> links;
  std::unordered_map<int, MHD_Connection*> sockets;
  // The connections of each sender that are not closing.
  std::unordered_map<std::string, unsigned> senders;
  Clock::time_point nextSweep;
  // Connections that are not closing, and those with a request under way.
  unsigned open = 0;
  int busy = 0;
  int inFlight = 0;
  bool stopping = false;
  // What the bodies under way count together.
  std::size_t bodyMemory = 0;
  int completedSinceTrim = 0;
  Clock::time_point lastTrim;
};

HttpServer::HttpServer(const std::string& host, int port, const TlsFiles& tls, const HttpLimits& limits,
                       HttpHandlers handlers)
    : daemon(std::make_unique<Daemon>(host, port, tls, limits, std::move(handlers))) {}

HttpServer::~HttpServer() = default;

int HttpServer::Port() const { return daemon->port; }

void HttpServer::ServeUntilSignalled() { daemon->Serve(); }

}  // namespace tez
