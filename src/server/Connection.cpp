#include "server/Connection.h"

#include <fmt/core.h>

#include <algorithm>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/buffer_body.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <ctime>
#include <nlohmann/json.hpp>
#include <optional>

#include "service/JsonShape.h"

namespace tez::http {
namespace {

namespace beast = boost::beast;
namespace ssl = asio::ssl;
using boost::system::error_code;

// After the last answer, what the client still sends is read and dropped for this long at the most.
constexpr std::chrono::seconds kLinger{1};
// A newcomer that finds no room looks again this often, for as long as a request that has just begun is left alone,
// before it is refused.
constexpr std::chrono::milliseconds kLookAgain{10};
constexpr auto kLooksForRoom = static_cast<int>(kSettle / kLookAgain) + 1;
// Why a request was refused to make room.
constexpr char kBusy[] = "the server is busy: try again in a few seconds";

bool HasNul(std::string_view text) { return text.find('\0') != std::string_view::npos; }

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
  return lowered;
}

std::string PeerOf(const tcp::socket& socket) {
  error_code failed;
  const auto endpoint = socket.remote_endpoint(failed);
  if (failed) return "";
  const auto address = endpoint.address();
  return address.is_v6() && address.to_v6().is_v4_mapped()
             ? asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()).to_string()
             : address.to_string();
}

// %XX decoded, and '+' as a space where the text is a query or a form.
std::string Decoded(std::string_view text, bool plusIsSpace) {
  std::string decoded;
  decoded.reserve(text.size());
  const auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
      decoded += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
      i += 2;
    } else {
      decoded += plusIsSpace && text[i] == '+' ? ' ' : text[i];
    }
  }
  return decoded;
}

// The fields of a query or of a form, the first of each name. False when a name or a value holds a NUL.
bool AddFields(std::string_view text, std::map<std::string, std::string>& into) {
  bool clean = true;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('&'), text.size());
    const std::string_view field = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (field.empty()) continue;
    const std::size_t equals = std::min(field.find('='), field.size());
    std::string name = Decoded(field.substr(0, equals), true);
    std::string value = equals < field.size() ? Decoded(field.substr(equals + 1), true) : "";
    clean = clean && !HasNul(name) && !HasNul(value);
    into.try_emplace(std::move(name), std::move(value));
  }
  return clean;
}

std::string HttpDate() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  gmtime_r(&now, &parts);
  char text[64];
  return {text, std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &parts)};
}

// A refusal given as 417 to a client that waits to be told to send its body, in the words it would have had.
HttpReply Unexpected(HttpReply reply) {
  reply.status = 417;
  nlohmann::json body = nlohmann::json::parse(reply.body, nullptr, false);
  if (body.is_object()) {
    body["status"] = 417;
    reply.body = body.dump();
  }
  return reply;
}

std::string TooManyHeaders(const HttpLimits& limits) {
  return fmt::format("the request has too many headers, or too large ones: send at most {}, of at most {} KiB in all",
                     limits.headerCount, limits.headerBytes >> 10);
}

// Why the parser refused a head, in words for the client.
std::string WhyMalformed(const error_code& failure, const HttpLimits& limits) {
  using beast::http::error;
  if (failure == error::header_limit) return TooManyHeaders(limits);
  if (failure == error::bad_content_length) return "the Content-Length must be a number of bytes, in digits";
  if (failure == error::multiple_content_length) return "the request must not have two different Content-Lengths";
  if (failure == error::bad_field) {
    return "a header's name must be a token, followed at once by its colon";
  }
  if (failure == error::bad_value) return "a header's value must not hold control characters or NUL bytes";
  if (failure == error::bad_transfer_encoding) return "send a POST with a Content-Length and an uncompressed body";
  if (failure == error::bad_target) return "the request's path must be plain text, without NUL bytes or blanks";
  return "the request is malformed";
}

using Parser = beast::http::request_parser<beast::http::buffer_body>;

// A header's value continued on the next line, which the parser would join to it: a proxy in front may read the
// framing otherwise.
bool Folded(std::string_view head) {
  return head.find("\n ") != std::string_view::npos || head.find("\n\t") != std::string_view::npos;
}

// A TLS connection: the socket alone until its handshake, which is made away from the loop, is over; then the TLS
// stream over it, from the state that the handshake left.
class TlsStream {
 public:
  using executor_type = tcp::socket::executor_type;

  explicit TlsStream(tcp::socket socket) : socket(std::move(socket)) {}
  // Only before the handshake.
  TlsStream(TlsStream&& other) noexcept : socket(std::move(other.socket)) {}

  tcp::socket& next_layer() { return socket; }
  executor_type get_executor() { return socket.get_executor(); }

  // The stream takes the handshake's state, and reads on from the first byte that the handshake left unread.
  void Adopt(SSL* handshaken) { over.emplace(socket, handshaken); }

  template <class Buffers, class Token>
  auto async_read_some(const Buffers& buffers, Token&& token) {
    return over->async_read_some(buffers, std::forward<Token>(token));
  }
  template <class Buffers, class Token>
  auto async_write_some(const Buffers& buffers, Token&& token) {
    return over->async_write_some(buffers, std::forward<Token>(token));
  }

 private:
  tcp::socket socket;
  std::optional<ssl::stream<tcp::socket&>> over;
};

// Writes to each page of the space that a read is to fill. A page that the kernel itself writes first, as it copies
// what has come, is given under the process's memory map, which the workers' password hashes hold much of the time;
// one that the loop writes first needs only its own mapping, so the loop never waits on the hashes.
void Touch(asio::mutable_buffer space) {
  constexpr std::size_t kPage = 4096;
  auto* bytes = static_cast<volatile char*>(space.data());
  for (std::size_t at = 0; at < space.size(); at += kPage) bytes[at] = 0;
  if (space.size() > 0) bytes[space.size() - 1] = 0;
}

// What came of receiving a request.
struct Arrival {
  enum class Kind {
    // Whole, and within the limits: for the workers.
    Whole,
    // Refused, after its body, if any, was read and dropped where that could be done.
    Refused,
    // The connection has ended: the client has gone, or left between requests, or the connection was shut.
    Ended,
  } kind = Kind::Ended;
  HttpReply refusal;
  // The connection closes after the answer.
  bool closes = false;
};

template <class Stream>
class Connection {
 public:
  Connection(Shared& shared, Stream stream)
      : shared(shared),
        limits(shared.limits),
        stream(std::move(stream)),
        link(std::make_shared<Link>(Socket(), PeerOf(Socket()))),
        buffer(limits.headerBytes + kReadPiece, BufferAllocator<char>(shared.buffers)) {
    link->holding.sender = link->sender;
    link->holding.link = link.get();
    ++shared.alive;
  }
  Connection(const Connection&) = delete;

  ~Connection() {
    LetJobGo();
    shared.budget.Release(link->holding);
    shared.budget.GiveBack(std::move(link->body));
    shared.room.Leave(*link);
    --shared.alive;
  }

  asio::awaitable<void> Run() {
    const auto now = Clock::now();
    link->Enter(kTls ? Step::Handshake : Step::Waiting, now);
    if (shared.stopping) co_return;
    Room::Verdict verdict = shared.room.Admit(*link, now);
    // The loop may not have heard yet of clients that have gone: a sender that holds no other place looks again a
    // few times while it does. One that holds places already is refused at once, so that a crowd's newcomers, each
    // looking again, cannot take every place that comes free from a sender that has none.
    for (int look = 1; verdict == Room::Verdict::Full && look < kLooksForRoom && shared.room.Held(link->sender) == 0;
         ++look) {
      asio::steady_timer moment(Socket().get_executor(), kLookAgain);
      error_code ignored;
      co_await moment.async_wait(asio::redirect_error(asio::use_awaitable, ignored));
      if (shared.stopping) co_return;
      verdict = shared.room.Admit(*link, Clock::now());
    }
    switch (verdict) {
      case Room::Verdict::Admitted: break;
      case Room::Verdict::OverShare: co_return;
      case Room::Verdict::Full:
        if (!kTls) RefuseAtOnce(Socket(), Busy("the server is full: try again in a few seconds"));
        co_return;
    }
    if constexpr (kTls) {
      if (!co_await Handshake()) co_return;
    }
    while (!link->shut) {
      Arrival arrival = co_await Receive();
      if (arrival.kind == Arrival::Kind::Ended) co_return;
      HttpReply reply;
      if (arrival.kind == Arrival::Kind::Refused) {
        reply = std::move(arrival.refusal);
      } else if (!co_await Work(reply)) {
        co_return;
      }
      // A connection kept alive is closed only between requests, and only after its answer has said so: at the cap,
      // or where the room could not tell it in time, it says so now.
      const bool closes = arrival.closes || link->lastAnswer || shared.stopping || !shared.room.MayKeepAlive(*link);
      if (!closes) shared.room.KeepAlive(*link);
      if (!co_await Write(std::move(reply), closes)) co_return;
      if (closes) {
        co_await Linger();
        co_return;
      }
    }
  }

 private:
  static constexpr bool kTls = !std::is_same_v<Stream, tcp::socket>;

  tcp::socket& Socket() {
    if constexpr (kTls) {
      return stream.next_layer();
    } else {
      return stream;
    }
  }

  void Enter(Step step, Clock::time_point deadline) {
    link->Enter(step, Clock::now());
    link->deadline = deadline;
  }

  HttpReply Busy(const std::string& why) const {
    HttpRequest request;
    request.peer = link->peer;
    request.sender = link->sender;
    HttpReply reply = shared.handlers.refuse(request, 503, why);
    reply.headers.emplace_back("Retry-After", std::to_string(kRetryAfterSeconds));
    return reply;
  }

  // The handshake has a deadline of its own, and brings no request. It is made away from the loop, which waits for it
  // as for a worker; when the connection is shut meanwhile, the handshake ends and lets go of the socket first.
  asio::awaitable<bool> Handshake() {
    Enter(Step::Handshake, Clock::now() + std::min<Clock::duration>(kHandshakeTimeout, limits.requestTimeout));
    struct Outcome {
      SSL* tls = nullptr;
      bool over = false;
    };
    const auto outcome = std::make_shared<Outcome>();
    const std::uint64_t ticket = shared.handshakes->Begin(link->sender, Socket().native_handle(),
                                                          [outcome, weak = std::weak_ptr<Link>(link)](SSL* tls) {
                                                            outcome->tls = tls;
                                                            outcome->over = true;
                                                            if (const auto waiting = weak.lock()) {
                                                              waiting->wake.cancel();
                                                            } else if (tls) {
                                                              SSL_free(tls);
                                                            }
                                                          });
    for (bool abandoned = false; !outcome->over;) {
      if (link->shut && !abandoned) {
        abandoned = true;
        shared.handshakes->Abandon(ticket);
        continue;
      }
      error_code ignored;
      co_await link->wake.async_wait(asio::redirect_error(asio::use_awaitable, ignored));
    }
    if (!outcome->tls) co_return false;
    stream.Adopt(outcome->tls);
    co_return !link->shut;
  }

  // Reads more of the request. False when the connection has ended.
  asio::awaitable<bool> ReadMore() {
    error_code failed;
    const std::size_t room = std::min(kReadPiece, buffer.max_size() - buffer.size());
    const auto space = buffer.prepare(room);
    Touch(space);
    const std::size_t got = co_await stream.async_read_some(space, asio::redirect_error(asio::use_awaitable, failed));
    buffer.commit(got);
    if (got > 0) {
      link->Add(got);
      if (link->step == Step::Waiting) BeginArriving();
      if (link->step == Step::Head) shared.budget.Hold(link->holding, buffer.size());
    }
    co_return !failed && !link->shut;
  }

  void BeginArriving() { link->BeginArriving(Clock::now()); }

  // Waiting for a request, then its head, then its body: the request must come whole by the deadline, at the least
  // pace, and the client may not shut its side before it has.
  asio::awaitable<Arrival> Receive() {
    const auto begun = Clock::now();
    const auto deadline = begun + limits.requestTimeout;
    Enter(Step::Waiting, std::min(deadline, begun + limits.idleTimeout));
    if (shared.stopping) co_return Arrival{};
    // The head counts against the memory budget as it arrives.
    CountAs(Holding::Kind::Head);
    link->arrived = buffer.size();
    if (buffer.size() > 0) {
      BeginArriving();
      shared.budget.Hold(link->holding, buffer.size());
      link->deadline = deadline;
    } else {
      buffer.shrink_to_fit();
    }
    Parser parser;
    parser.header_limit(static_cast<std::uint32_t>(limits.headerBytes));
    parser.body_limit(boost::none);
    HttpRequest request;
    request.peer = link->peer;
    request.sender = link->sender;
    if (auto ended = co_await ReadHead(parser, request, deadline)) co_return std::move(*ended);
    Head head = TakeHead(parser, request);
    if (head.refused && !head.drains) co_return std::move(*head.refused);
    co_return co_await ReadBody(parser, std::move(request), std::move(head), deadline);
  }

  // Until the head has come whole, or has been refused, or the connection has ended.
  asio::awaitable<std::optional<Arrival>> ReadHead(Parser& parser, const HttpRequest& request,
                                                   Clock::time_point deadline) {
    while (!parser.is_header_done()) {
      error_code failed;
      if (buffer.size() > 0) {
        const std::size_t used = parser.put(buffer.data(), failed);
        if (!failed && Folded(std::string_view(static_cast<const char*>(buffer.data().data()), used))) {
          co_return Arrival{Arrival::Kind::Refused,
                            shared.handlers.refuse(request, 400, "a header must not go on over the next line"), true};
        }
        buffer.consume(used);
        if (!failed) break;
        if (failed != beast::http::error::need_more) {
          co_return Arrival{Arrival::Kind::Refused, shared.handlers.refuse(request, 400, WhyMalformed(failed, limits)),
                            true};
        }
      }
      const bool more = co_await ReadMore();
      // It gave way to others in the memory budget.
      if (link->holding.evicted) co_return Arrival{Arrival::Kind::Refused, Busy(kBusy), true};
      if (!more) co_return Arrival{};
      if (link->step == Step::Head) link->deadline = deadline;
    }
    shared.budget.Release(link->holding);
    co_return std::nullopt;
  }

  // What the head says of the body to come, and its refusal, if it has one.
  struct Head {
    std::uint64_t length = 0;
    bool form = false;
    // Refused bodies are read and dropped where their end is plain and near: the refusal is then answered.
    bool drainable = false;
    std::optional<Arrival> refused;
    bool drains = false;
  };

  // The head read into the request, and checked against the limits.
  Head TakeHead(const Parser& parser, HttpRequest& request) {
    const auto& fields = parser.get();
    request.method = std::string(fields.method_string());
    const std::string_view target = fields.target();
    const std::size_t question = std::min(target.find('?'), target.size());
    request.path = Decoded(target.substr(0, question), false);
    bool clean = !HasNul(request.path);
    if (question < target.size()) clean = AddFields(target.substr(question + 1), request.parameters) && clean;
    std::size_t count = 0;
    bool digits = true;
    for (const auto& field : fields) {
      ++count;
      request.headers.try_emplace(Lowered(field.name_string()), field.value());
      if (field.name() == beast::http::field::content_length) {
        digits = digits && !field.value().empty() &&
                 std::ranges::all_of(field.value(), [](char c) { return c >= '0' && c <= '9'; });
      }
    }
    const bool announced = fields.has_content_length();
    Head head;
    head.length = parser.content_length().value_or(0);
    head.drainable = announced && !fields.chunked() && head.length <= 2 * limits.bodyBytes;
    const std::string type = Lowered(request.Header("content-type"));
    head.form = type.starts_with("application/x-www-form-urlencoded");
    const auto refuse = [&](int status, const std::string& why, bool canDrain) {
      head.refused = Arrival{Arrival::Kind::Refused, shared.handlers.refuse(request, status, why), true};
      head.drains = canDrain && head.drainable;
    };
    if (count > limits.headerCount) {
      refuse(400, TooManyHeaders(limits), true);
    } else if (!clean) {
      refuse(400, "the request's path, query and headers must not contain NUL bytes", true);
    } else if (!digits) {
      // Where the body ends is not plain.
      refuse(400, "the Content-Length must be a number of bytes, in digits", false);
    } else if (request.headers.contains("transfer-encoding") || request.headers.contains("content-encoding") ||
               !(request.method == "GET" || (request.method == "POST" && announced))) {
      refuse(400, "send a POST with a Content-Length and an uncompressed body", !fields.chunked());
    } else if (head.length > limits.bodyBytes) {
      // At once, on the head: the connection closes after it, and the body is not waited for.
      refuse(413,
             fmt::format("the request is too large: send at most {} KiB, as application/json", limits.bodyBytes >> 10),
             false);
    } else if (type.starts_with("multipart/form-data")) {
      // The reset page's form is sent urlencoded, as a browser sends a form that names no other encoding.
      refuse(400, "send the form as application/x-www-form-urlencoded", true);
    }
    return head;
  }

  // The body as it arrives, its JSON shape checked and its bytes charged to the budget as they come; then the request,
  // whole, for the workers. A refused body is read and dropped, and then its refusal answered.
  asio::awaitable<Arrival> ReadBody(Parser& parser, HttpRequest request, Head head, Clock::time_point deadline) {
    std::optional<Arrival>& refused = head.refused;
    CountAs(Holding::Kind::Body);
    if (!parser.is_done()) {
      if (auto answered = co_await Continue(request, head)) co_return std::move(*answered);
    }
    std::optional<JsonShape> shape;
    if (!refused && !head.form) shape.emplace(limits.jsonDepth, limits.jsonValues);
    if (!parser.is_done()) Enter(Step::Body, deadline);
    // The parser puts the body's bytes in a scratch piece, which is all that a body being dropped touches; one being
    // kept takes them from there into its memory, which grows once, to the announced length, if it must.
    if (!refused) link->body = shared.budget.Begin(head.length);
    while (!parser.is_done()) {
      if (buffer.size() == 0 && !co_await ReadMore()) co_return Arrival{};
      if (link->holding.evicted && !refused) refused = Arrival{Arrival::Kind::Refused, Busy(kBusy), true};
      auto& body = parser.get().body();
      body.data = shared.scratch.data();
      body.size = shared.scratch.size();
      error_code failed;
      buffer.consume(parser.put(buffer.data(), failed));
      if (failed && failed != beast::http::error::need_buffer && failed != beast::http::error::need_more) {
        co_return Arrival{Arrival::Kind::Refused, shared.handlers.refuse(request, 400, WhyMalformed(failed, limits)),
                          true};
      }
      if (refused) continue;
      const std::string_view bytes(shared.scratch.data(), shared.scratch.size() - body.size);
      if (link->body.size() + bytes.size() > link->body.capacity()) {
        shared.budget.Grow(link->body, head.length, Clock::now());
      }
      link->body.append(bytes);
      if (shape && !shape->Feed(bytes)) {
        refused = Arrival{Arrival::Kind::Refused,
                          shared.handlers.refuse(
                              request, shape->tooDeep ? 400 : 413,
                              shape->tooDeep ? "the request is nested too deeply" : "the request has too many values"),
                          true};
        Drop();
        if (!head.drainable) co_return std::move(*refused);
        continue;
      }
      if (head.length > kSmallBody) shared.budget.Hold(link->holding, link->body.size());
      // It may give way to its own last bytes: it is then refused like any other.
      if (link->holding.evicted) refused = Arrival{Arrival::Kind::Refused, Busy(kBusy), true};
    }
    if (refused) {
      Drop();
      co_return std::move(*refused);
    }

    request.body = std::move(link->body);
    link->body = {};
    const bool formNul = head.form && request.body.find("%00") != std::string::npos;
    if (HasNul(request.body) || formNul) {
      Drop();
      co_return Arrival{Arrival::Kind::Refused,
                        shared.handlers.refuse(request, 400, "the body must not contain NUL bytes"), true};
    }
    if (head.form) AddFields(request.body, request.parameters);
    link->job = std::make_shared<Job>();
    link->job->request = std::move(request);
    // The body counts on as the request's, until a worker has let it go.
    Holding& holding = link->job->holding;
    holding.kind = Holding::Kind::Waiting;
    holding.sender = link->sender;
    holding.link = link.get();
    holding.job = link->job.get();
    const std::size_t bytes = link->holding.bytes;
    shared.budget.Release(link->holding);
    shared.budget.Take(holding, bytes);
    co_return Arrival{Arrival::Kind::Whole, {}, !parser.get().keep_alive()};
  }

  // A client that waits to be told to send its body: told to, or answered at once where the body would be refused, or
  // where it expects what the server does not know. Nothing when it may go on.
  asio::awaitable<std::optional<Arrival>> Continue(const HttpRequest& request, Head& head) {
    const std::string expectation = Lowered(request.Header("expect"));
    if (expectation.empty()) co_return std::nullopt;
    // Its body does not come unless it is told to come.
    if (head.refused) co_return std::move(*head.refused);
    if (expectation != "100-continue") {
      co_return Arrival{Arrival::Kind::Refused,
                        Unexpected(shared.handlers.refuse(request, 400, "the server expects only 100-continue")), true};
    }
    if (!shared.budget.Fits(link->sender, head.length))
      co_return Arrival{Arrival::Kind::Refused, Unexpected(Busy(kBusy)), true};
    // It has begun to send it already.
    if (buffer.size() > 0) co_return std::nullopt;
    static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
    error_code failed;
    co_await asio::async_write(stream, asio::buffer(kContinue), asio::redirect_error(asio::use_awaitable, failed));
    if (failed || link->shut) co_return Arrival{};
    co_return std::nullopt;
  }

  // The request with the workers is no longer wanted: taken back where no worker has it yet, so that its body goes
  // now; otherwise its body counts until the worker has let it go.
  void LetJobGo() {
    const std::shared_ptr<Job> job = std::exchange(link->job, nullptr);
    if (!job) return;
    job->abandoned = true;
    job->holding.link = nullptr;
    if (!job->taken.exchange(true)) {
      shared.budget.Release(job->holding);
      shared.budget.GiveBack(std::exchange(job->request.body, {}));
    }
  }

  // The connection's holding is of that kind from now on, and counts nothing until it is charged.
  void CountAs(Holding::Kind kind) {
    shared.budget.Release(link->holding);
    link->holding.kind = kind;
    link->holding.evicted = false;
  }

  // The body's memory goes, and what it counted against the budget.
  void Drop() {
    shared.budget.Release(link->holding);
    shared.budget.GiveBack(std::exchange(link->body, {}));
  }

  // The workers have the request, which has arrived whole, until the answer is ready. False when the connection was
  // shut meanwhile.
  asio::awaitable<bool> Work(HttpReply& reply) {
    Enter(Step::Working, Clock::time_point::max());
    const std::shared_ptr<Job> job = link->job;
    const Placement lane = shared.handlers.lane ? shared.handlers.lane(job->request) : Lane::Stranger;
    auto finished = std::make_shared<std::atomic<bool>>(false);
    const auto executor = Socket().get_executor();
    shared.workers.Post(job->request.sender, lane,
                        [job, finished, executor, weak = std::weak_ptr<Link>(link), &handlers = shared.handlers,
                         &budget = shared.budget] {
                          // The loop has taken it back: its client has gone, or its body gave way to others.
                          if (job->taken.exchange(true)) return;
                          if (!job->abandoned) {
                            try {
                              job->reply = handlers.respond(job->request);
                            } catch (const std::exception&) {
                              job->reply =
                                  handlers.refuse(job->request, 500, "the server could not complete the request");
                            }
                          }
                          // The body's memory is given up as soon as it has served, for the next bodies; it counts
                          // until then, whether its client is still there or not.
                          job->spent = std::move(job->request.body);
                          job->request.body.clear();
                          job->request.parameters.clear();
                          finished->store(true, std::memory_order_release);
                          asio::post(executor, [job, weak, &budget] {
                            budget.Release(job->holding);
                            budget.GiveBack(std::move(job->spent));
                            if (const auto link = weak.lock()) link->wake.cancel();
                          });
                        });
    while (!finished->load(std::memory_order_acquire) && !link->shut && !job->holding.evicted) {
      error_code ignored;
      co_await link->wake.async_wait(asio::redirect_error(asio::use_awaitable, ignored));
    }
    if (job->holding.evicted) {
      // Taken back from the workers to make room: the body has gone.
      link->job.reset();
      reply = Busy(kBusy);
      co_return !link->shut;
    }
    if (!finished->load(std::memory_order_acquire)) {
      LetJobGo();
      co_return false;
    }
    link->job.reset();
    if (link->shut) co_return false;
    reply = std::move(job->reply);
    co_return true;
  }

  // The answer, sent from where it lies, which the client must take by the deadline.
  asio::awaitable<bool> Write(HttpReply reply, bool closes) {
    Enter(Step::Writing, Clock::now() + limits.requestTimeout);
    // An answer counts against the memory budget until it has gone. One that does not fit is not sent: the client is
    // told so instead, and the connection closes.
    CountAs(Holding::Kind::Answer);
    if (reply.body.size() > kSmallBody) shared.budget.Hold(link->holding, reply.body.size());
    const bool evicted = link->holding.evicted;
    if (evicted) {
      reply = Busy(kBusy);
      closes = true;
    }
    beast::http::response<beast::http::string_body> response;
    response.version(11);
    response.result(static_cast<unsigned>(reply.status));
    response.set(beast::http::field::date, HttpDate());
    response.set(beast::http::field::cache_control, "no-store");
    response.set("X-Content-Type-Options", "nosniff");
    if (!reply.contentType.empty()) response.set(beast::http::field::content_type, reply.contentType);
    for (const auto& [name, value] : reply.headers) response.insert(name, value);
    if (closes) response.set(beast::http::field::connection, "close");
    response.body() = std::move(reply.body);
    response.prepare_payload();
    error_code failed;
    co_await beast::http::async_write(stream, response, asio::redirect_error(asio::use_awaitable, failed));
    shared.budget.Release(link->holding);
    ++shared.answered;
    if (evicted && !failed && !link->shut) {
      co_await Linger();
      co_return false;
    }
    co_return !failed && !link->shut;
  }

  // After the last answer, what the client still sends is dropped until it closes, for a moment, so that the close
  // does not reset the connection before the client has read the answer.
  asio::awaitable<void> Linger() {
    Enter(Step::Closing, Clock::now() + kLinger);
    error_code failed;
    Socket().shutdown(tcp::socket::shutdown_send, failed);
    while (!failed && !link->shut) {
      co_await Socket().async_read_some(asio::buffer(shared.scratch),
                                        asio::redirect_error(asio::use_awaitable, failed));
    }
  }

  Shared& shared;
  const HttpLimits& limits;
  Stream stream;
  std::shared_ptr<Link> link;
  beast::basic_flat_buffer<BufferAllocator<char>> buffer;
};

}  // namespace

void RefuseAtOnce(tcp::socket& socket, const HttpReply& reply) {
  std::string text = fmt::format(
      "HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\n"
      "Cache-Control: no-store\r\nConnection: close\r\n",
      reply.status, reply.status == 400 ? "Bad Request" : "Service Unavailable", reply.contentType, reply.body.size());
  for (const auto& [name, value] : reply.headers) text += fmt::format("{}: {}\r\n", name, value);
  text += "\r\n" + reply.body;
  if (send(socket.native_handle(), text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT) < 0) {
    // The client has gone already.
  }
}

asio::awaitable<void> Converse(Shared& shared, tcp::socket socket) {
  Connection<tcp::socket> connection(shared, std::move(socket));
  co_await connection.Run();
}

asio::awaitable<void> ConverseOverTls(Shared& shared, tcp::socket socket) {
  Connection<TlsStream> connection(shared, TlsStream(std::move(socket)));
  co_await connection.Run();
}

}  // namespace tez::http
