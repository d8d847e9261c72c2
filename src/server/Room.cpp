#include "server/Room.h"

#include <poll.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <vector>

namespace tez::http {
namespace {

// Connections whose last answer is on its way that may hold places beyond the cap.
constexpr std::size_t kLeavingBeyondCap = 64;

}  // namespace

bool Gone(const Link& link, short events) {
  if ((events & (POLLHUP | POLLERR)) != 0) return true;
  if ((events & POLLRDHUP) == 0 || link.step == Step::Working || link.step == Step::Writing) return false;
  int unread = 0;
  return ioctl(link.socket.native_handle(), FIONREAD, &unread) == 0 && unread == 0;
}

unsigned Room::Held(const std::string& sender) const {
  const auto found = senders.find(sender);
  return found == senders.end() ? 0 : found->second;
}

Room::Verdict Room::Admit(Link& newcomer, Clock::time_point now) {
  if (Held(newcomer.sender) >= limits.connectionsPerAddress) return Verdict::OverShare;
  links.insert(&newcomer);
  ++senders[newcomer.sender];
  newcomer.placed = true;
  while (Open() > limits.connections) {
    Link* victim = Victim(newcomer, now);
    if (!victim) {
      Leave(newcomer);
      return Verdict::Full;
    }
    if (!victim->lastAnswer) Shut(*victim);
  }
  return Verdict::Admitted;
}

void Room::Shut(Link& link) {
  Leave(link);
  link.Shut();
}

void Room::Leave(Link& link) {
  if (!link.placed) return;
  link.placed = false;
  links.erase(&link);
  if (link.lastAnswer) --leaving;
  if (const auto sender = senders.find(link.sender); sender != senders.end() && --sender->second == 0) {
    senders.erase(sender);
  }
}

// First a connection whose client has gone or that is done, then the one that has waited longest for its next request
// (or for its TLS handshake to end), then the slowest request still arriving that began more than a moment ago. A
// request that has just begun, or has arrived whole, gives way only when its sender holds more places than the
// newcomer's: a kept-alive connection then answers a whole one, saying that it closes, and one that is new is closed
// with its request.
Link* Room::Victim(const Link& newcomer, Clock::time_point now) {
  // A client that has gone, before anyone else: the loop may not have heard of it yet.
  looked.clear();
  watched.clear();
  for (Link* link : links) {
    if (link == &newcomer || link->lastAnswer) continue;
    looked.push_back(link);
    watched.push_back({.fd = link->socket.native_handle(), .events = POLLRDHUP});
  }
  if (poll(watched.data(), watched.size(), 0) > 0) {
    for (std::size_t i = 0; i < watched.size(); ++i) {
      if (Gone(*looked[i], watched[i].revents)) return looked[i];
    }
  }

  Link* waited = nullptr;
  Link* slowest = nullptr;
  double slowestRate = 0;
  std::string heaviest;
  unsigned heaviestHolds = 0;
  for (Link* link : links) {
    if (link == &newcomer || link->lastAnswer) continue;
    if (const unsigned holds = Held(link->sender); holds > heaviestHolds) {
      heaviest = link->sender;
      heaviestHolds = holds;
    }
    switch (link->step) {
      case Step::Closing: return link;
      case Step::Waiting:
      case Step::Handshake: {
        const auto settle = link->step == Step::Handshake ? kRateWindow : kSettle;
        const bool settled = link->keptAlive || now - link->since >= settle;
        if (settled && (!waited || link->since < waited->since)) waited = link;
        break;
      }
      case Step::Head:
      case Step::Body: {
        // One that has just begun to come may be whole in a moment: its head and its body may come apart.
        if (now - link->arrivingSince < kSettle) break;
        const double rate = RateOf(*link, link->arrived, now);
        if (!slowest || rate < slowestRate) {
          slowest = link;
          slowestRate = rate;
        }
        break;
      }
      case Step::Working:
      case Step::Writing: break;
    }
  }
  if (waited) return waited;
  if (slowest) return slowest;
  if (heaviestHolds <= Held(newcomer.sender)) return nullptr;

  // Of the heaviest sender: a request that has just begun to arrive, then one that no worker has taken yet, then an
  // answer on its way, then one that a worker has; the newest first.
  const auto rank = [](const Link& link) {
    if (link.step == Step::Head || link.step == Step::Body) return 0;
    if (link.step == Step::Working && !link.job->taken) return 1;
    return link.step == Step::Writing ? 2 : 3;
  };
  Link* chosen = nullptr;
  for (Link* link : links) {
    if (link == &newcomer || link->lastAnswer || link->sender != heaviest) continue;
    if (link->step == Step::Waiting || link->step == Step::Handshake || link->step == Step::Closing) continue;
    if (!chosen || rank(*link) < rank(*chosen) || (rank(*link) == rank(*chosen) && link->since > chosen->since)) {
      chosen = link;
    }
  }
  if (chosen && chosen->keptAlive && chosen->step == Step::Working && leaving < kLeavingBeyondCap) {
    chosen->lastAnswer = true;
    ++leaving;
  }
  return chosen;
}

}  // namespace tez::http
