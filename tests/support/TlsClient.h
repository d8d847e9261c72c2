#pragma once

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <memory>
#include <string>
#include <string_view>

#include "ConnectFrom.h"

namespace tez {

// A TLS connection from a loopback address that trusts whatever certificate it is shown: it tests how the server
// treats a connection, not who the server is. Blocking; a write to a connection that the server has closed fails
// instead of raising SIGPIPE.
class TlsClient {
 public:
  // Connected and through its handshake, unless Open() says otherwise; offering the key exchanges `groups`, as
  // OpenSSL names them, in that order, or its own.
  TlsClient(const char* from, int port, std::chrono::milliseconds wait = std::chrono::seconds(10),
            const char* groups = nullptr)
      : context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free) {
    std::signal(SIGPIPE, SIG_IGN);
    socket = ConnectFrom(from, port);
    if (socket < 0 || !context) return;
    const timeval limit{.tv_sec = wait.count() / 1000, .tv_usec = wait.count() % 1000 * 1000};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    SSL_CTX_set_verify(context.get(), SSL_VERIFY_NONE, nullptr);
    if (groups) SSL_CTX_set1_groups_list(context.get(), groups);
    tls.reset(SSL_new(context.get()));
    SSL_set_fd(tls.get(), socket);
    handshaken = SSL_connect(tls.get()) == 1;
  }
  TlsClient(const TlsClient&) = delete;
  ~TlsClient() {
    tls.reset();
    if (socket >= 0) close(socket);
  }

  bool Open() const { return handshaken; }
  int Socket() const { return socket; }
  // The key exchange that the handshake made.
  std::string Group() const {
    const char* name = handshaken ? SSL_group_to_name(tls.get(), SSL_get_negotiated_group(tls.get())) : nullptr;
    return name ? name : "";
  }

  bool Send(std::string_view text) {
    return handshaken &&
           SSL_write(tls.get(), text.data(), static_cast<int>(text.size())) == static_cast<int>(text.size());
  }

  // One whole reply, or what came before the connection ended or the wait ran out.
  std::string ReadReply() {
    std::string reply;
    std::size_t whole = std::string::npos;
    while (handshaken && reply.size() < whole) {
      char piece[16 << 10];
      const int got = SSL_read(tls.get(), piece, sizeof piece);
      if (got <= 0) break;
      reply.append(piece, static_cast<std::size_t>(got));
      if (const std::size_t end = reply.find("\r\n\r\n"); whole == std::string::npos && end != std::string::npos) {
        const std::size_t length = reply.find("Content-Length: ");
        if (length != std::string::npos && length < end) whole = end + 4 + std::stoul(reply.substr(length + 16));
      }
    }
    return reply;
  }

 private:
  struct Free {
    void operator()(SSL* connection) const {
      SSL_shutdown(connection);
      SSL_free(connection);
    }
  };

  std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context;
  std::unique_ptr<SSL, Free> tls;
  int socket = -1;
  bool handshaken = false;
};

}  // namespace tez
