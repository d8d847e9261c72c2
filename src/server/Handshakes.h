#pragma once

#include <openssl/ssl.h>

#include <boost/asio/any_io_executor.hpp>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

// The TLS handshakes, made by a few threads of their own, away from the loop: the key exchange and the certificate's
// signature cost far more than anything else that a connection asks of the loop, and a client can ask for them
// without doing any of its own. A handshake reads and writes the socket itself, one record at a time, so that nothing
// that the client sends after its last handshake message is read before the loop takes the connection back. Each
// sender has a few handshakes under way at once; the others wait, in the order they came, for one of them to end.
namespace tez::http {

class Handshakes {
 public:
  // What became of a handshake, on the loop's thread: the connection's TLS state, or null when it failed or was
  // called off. The pool has let go of the socket by then.
  using Done = std::function<void(SSL*)>;

  Handshakes(SSL_CTX* context, boost::asio::any_io_executor loop, unsigned threadCount, unsigned perSender);
  Handshakes(const Handshakes&) = delete;
  ~Handshakes();

  // On the loop's thread: the server's side of the handshake on that socket, which stays open until `done` has run.
  // Shutting the socket ends a handshake under way. Returns a ticket for Abandon.
  std::uint64_t Begin(const std::string& sender, int socket, Done done);
  // On the loop's thread: a handshake that still waits for its turn is called off, and its `done` runs at once with
  // null. One under way ends when its socket is shut.
  void Abandon(std::uint64_t ticket);

  // Ends the threads; handshakes under way are dropped, and their `done` never runs.
  void Finish();

 private:
  struct Pending;
  struct Sender {
    unsigned underWay = 0;
    std::deque<std::shared_ptr<Pending>> waiting;
  };

  void Start(const std::shared_ptr<Pending>& pending);
  // On a pool thread.
  void Run();
  void Step(Pending& pending);
  void Ended(Pending& pending, SSL* tls);
  // On the loop's thread.
  void Over(const std::shared_ptr<Pending>& pending, SSL* tls);

  SSL_CTX* const context;
  const boost::asio::any_io_executor loop;
  const unsigned perSender;
  int poller = -1;
  int bell = -1;
  std::vector<std::thread> threads;

  // The loop's: each sender's handshakes, and those that wait.
  std::unordered_map<std::string, Sender> senders;
  std::unordered_map<std::uint64_t, std::shared_ptr<Pending>> queued;
  std::uint64_t nextTicket = 1;

  // Shared with the threads.
  std::mutex mutex;
  std::vector<std::shared_ptr<Pending>> arriving;
  std::unordered_map<Pending*, std::shared_ptr<Pending>> underWay;
  bool stopping = false;
};

}  // namespace tez::http
