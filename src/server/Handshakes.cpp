/*
 * Carries server-side TLS handshakes from the loop to a pool of threads and back, with one epoll
 * set shared by the pool and an eventfd that wakes it. Begin either starts a handshake or queues
 * it behind its sender's others; Start puts it in `arriving` and rings, and a thread in Run picks
 * it up and calls Step. Step repeats on each socket event until Ended posts the outcome to the
 * loop, where Over passes the freed place on and calls `done`. The sender counts and queues stay
 * on the loop's thread without a lock, while `arriving`, `underWay` and `stopping` are guarded by
 * `mutex`.
 */
#include "server/Handshakes.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <openssl/err.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <boost/asio/post.hpp>
#include <exception>
#include <stdexcept>

namespace tez::http {

struct Handshakes::Pending {
  Pending(std::uint64_t ticket, std::string sender, int socket, Done done)
      : ticket(ticket), sender(std::move(sender)), socket(socket), done(std::move(done)) {}
  Pending(const Pending&) = delete;
  // Frees a TLS state that was never handed on, as when the posted call to Over is dropped unrun.
  ~Pending() {
    if (tls) SSL_free(tls);
  }

  const std::uint64_t ticket;
  const std::string sender;
  const int socket;
  Done done;
  // Held by the thread that takes the handshake a step further: the next step may be another thread's.
  std::mutex turn;
  // The pool's while the handshake is under way; then the loop's, until it hands it on.
  SSL* tls = nullptr;
  // Whether the socket is in the epoll set, which decides between adding and modifying, and
  // whether Ended has to remove it.
  bool watched = false;
};

Handshakes::Handshakes(SSL_CTX* context, boost::asio::any_io_executor loop, unsigned threadCount, unsigned perSender)
    : context(context), loop(std::move(loop)), perSender(perSender) {
  poller = epoll_create1(EPOLL_CLOEXEC);
  bell = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  // The null pointer marks the bell's events; those of a handshake carry the address of its
  // Pending.
  epoll_event ring{.events = EPOLLIN, .data = {.ptr = nullptr}};
  if (poller < 0 || bell < 0 || epoll_ctl(poller, EPOLL_CTL_ADD, bell, &ring) != 0) {
    // The destructor does not run when a constructor throws, so what did open is closed here.
    if (poller >= 0) close(poller);
    if (bell >= 0) close(bell);
    throw std::runtime_error("cannot make the threads of the TLS handshakes");
  }
  for (unsigned i = 0; i < std::max(1U, threadCount); ++i) threads.emplace_back([this] { Run(); });
}

Handshakes::~Handshakes() { Finish(); }

void Handshakes::Finish() {
  // A second call, such as the destructor's after an explicit Finish, must not close the
  // descriptors again.
  if (threads.empty()) return;
  {
    const std::lock_guard lock(mutex);
    stopping = true;
  }
  const std::uint64_t one = 1;
  if (write(bell, &one, sizeof one) < 0) {
    // The bell has rung already.
  }
  for (std::thread& thread : threads) thread.join();
  threads.clear();
  // With the threads joined, nobody else touches these, so no lock is taken.
  arriving.clear();
  underWay.clear();
  close(poller);
  close(bell);
}

std::uint64_t Handshakes::Begin(const std::string& sender, int socket, Done done) {
  auto pending = std::make_shared<Pending>(nextTicket++, sender, socket, std::move(done));
  Sender& line = senders[sender];
  // With perSender 2, a sender's third Begin finds underWay at 2 and waits; its place comes when
  // Over takes the count down to 1 and up to 2 again.
  if (line.underWay < perSender) {
    ++line.underWay;
    Start(pending);
  } else {
    line.waiting.push_back(pending);
    queued.emplace(pending->ticket, pending);
  }
  return pending->ticket;
}

void Handshakes::Abandon(std::uint64_t ticket) {
  const auto found = queued.find(ticket);
  // Tickets under way or already over are not in `queued`, so for them this does nothing.
  if (found == queued.end()) return;
  const std::shared_ptr<Pending> pending = found->second;
  queued.erase(found);
  const auto line = senders.find(pending->sender);
  std::erase(line->second.waiting, pending);
  if (line->second.underWay == 0 && line->second.waiting.empty()) senders.erase(line);
  pending->done(nullptr);
}

void Handshakes::Start(const std::shared_ptr<Pending>& pending) {
  // The pool reads and writes the socket itself, and must never wait on it.
  fcntl(pending->socket, F_SETFL, fcntl(pending->socket, F_GETFL) | O_NONBLOCK);
  {
    const std::lock_guard lock(mutex);
    arriving.push_back(pending);
    // Entered before the bell rings, since a thread looks the handshake up here by address; the
    // entry also keeps it alive while epoll holds only a bare pointer.
    underWay.emplace(pending.get(), pending);
  }
  const std::uint64_t one = 1;
  if (write(bell, &one, sizeof one) < 0) {
    // Already rung, and not yet heard: the threads will take this one too.
  }
}

void Handshakes::Run() {
  try {
    std::array<epoll_event, 32> events{};
    while (true) {
      // An interrupted wait gives -1, which skips the loop below and waits again.
      const int count = epoll_wait(poller, events.data(), static_cast<int>(events.size()), -1);
      for (int i = 0; i < count; ++i) {
        if (events[i].data.ptr) {
          std::shared_ptr<Pending> pending;
          {
            const std::lock_guard lock(mutex);
            const auto found = underWay.find(static_cast<Pending*>(events[i].data.ptr));
            // An event may have been fetched before its handshake ended, so the address is only
            // looked up, never followed, until it is found here.
            if (found == underWay.end()) continue;
            pending = found->second;
          }
          const std::lock_guard turn(pending->turn);
          Step(*pending);
          continue;
        }
        std::vector<std::shared_ptr<Pending>> taken;
        {
          const std::lock_guard lock(mutex);
          // Leaves the bell unread: it stays readable and so wakes the other threads to stop as
          // well.
          if (stopping) return;
          std::uint64_t rung = 0;
          if (read(bell, &rung, sizeof rung) < 0) {
            // Another thread heard it first.
          }
          // Emptied under the same lock as the bell is read: an arrival added later rings after
          // this read, so its ring is not lost.
          taken.swap(arriving);
        }
        for (const auto& pending : taken) {
          const std::lock_guard turn(pending->turn);
          pending->tls = SSL_new(context);
          if (!pending->tls || SSL_set_fd(pending->tls, pending->socket) != 1) {
            Ended(*pending, nullptr);
            continue;
          }
          SSL_set_accept_state(pending->tls);
          Step(*pending);
        }
      }
    }
  } catch (const std::exception& failure) {
    // Thrown again from the loop, because an exception that leaves a thread's function would end
    // the process.
    boost::asio::post(loop, [what = std::string(failure.what())] {
      throw std::runtime_error(fmt::format("the TLS handshakes failed: {}", what));
    });
  }
}

// As far as what has come allows: the key exchange and the signature when the client's hello is whole.
void Handshakes::Step(Pending& pending) {
  const int result = SSL_do_handshake(pending.tls);
  if (result == 1) {
    ERR_clear_error();
    Ended(pending, pending.tls);
    return;
  }
  // Asked before the error queue is cleared, as SSL_get_error consults it; the queue belongs to
  // the thread, and leftovers would distort the verdict on the next handshake it serves.
  const int wanted = SSL_get_error(pending.tls, result);
  ERR_clear_error();
  if (wanted != SSL_ERROR_WANT_READ && wanted != SSL_ERROR_WANT_WRITE) {
    Ended(pending, nullptr);
    return;
  }
  // Once: the thread that hears it next is the only one that touches it, and this one lets it go now.
  epoll_event watch{.events = (wanted == SSL_ERROR_WANT_READ ? EPOLLIN : EPOLLOUT) | EPOLLRDHUP | EPOLLONESHOT,
                    .data = {.ptr = &pending}};
  // A one-shot event disarms the socket but leaves it registered, so later rounds modify it.
  const int change = pending.watched ? EPOLL_CTL_MOD : EPOLL_CTL_ADD;
  pending.watched = true;
  if (epoll_ctl(poller, change, pending.socket, &watch) != 0) {
    // A failed add leaves nothing to remove, while a failed modify leaves the earlier registration
    // in place.
    pending.watched = change == EPOLL_CTL_MOD;
    Ended(pending, nullptr);
  }
}

void Handshakes::Ended(Pending& pending, SSL* tls) {
  // Out of the epoll set before the loop gets the socket back.
  if (pending.watched) epoll_ctl(poller, EPOLL_CTL_DEL, pending.socket, nullptr);
  pending.watched = false;
  if (!tls && pending.tls) SSL_free(std::exchange(pending.tls, nullptr));
  std::shared_ptr<Pending> self;
  {
    const std::lock_guard lock(mutex);
    const auto found = underWay.find(&pending);
    if (found == underWay.end()) return;
    self = std::move(found->second);
    underWay.erase(found);
  }
  // The TLS state is taken out of Pending only when this runs on the loop; from then on it belongs
  // to `done`.
  boost::asio::post(loop, [this, self] { Over(self, std::exchange(self->tls, nullptr)); });
}

void Handshakes::Over(const std::shared_ptr<Pending>& pending, SSL* tls) {
  const auto line = senders.find(pending->sender);
  if (line != senders.end()) {
    --line->second.underWay;
    if (!line->second.waiting.empty()) {
      std::shared_ptr<Pending> next = line->second.waiting.front();
      line->second.waiting.pop_front();
      queued.erase(next->ticket);
      ++line->second.underWay;
      // The next in line starts before `done` runs, and the count never shows the place as free in
      // between.
      Start(next);
    } else if (line->second.underWay == 0) {
      senders.erase(line);
    }
  }
  pending->done(tls);
}

}  // namespace tez::http
