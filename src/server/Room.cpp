#include "server/Room.h"

#include <poll.h>
#include <sys/ioctl.h>

#include <algorithm>

namespace tez::http {
namespace {

// Senders looked at, the heaviest first, for a whole request to close.
constexpr int kHeaviestLooked = 4;

// When a request arriving would have brought less than the least pace, if nothing more came: one younger than its
// grace is judged as if it had taken it.
Clock::time_point PaceRunsOut(const Link& link) {
  const std::chrono::duration<double> covered(static_cast<double>(link.arrived) / static_cast<double>(kMinimumRate));
  return link.arrivingSince +
         std::max<Clock::duration>(std::chrono::duration_cast<Clock::duration>(covered), kRateWindow);
}

}  // namespace

void Link::Enter(Step next, Clock::time_point now) {
  step = next;
  since = now;
  if (room) room->Refile(*this);
}

void Link::BeginArriving(Clock::time_point now) {
  step = Step::Head;
  arrivingSince = pacedAt = now;
  pacedBytes = 0;
  if (room) room->Refile(*this);
}

void Link::Add(std::uint64_t bytes) {
  arrived += bytes;
  if (room && (step == Step::Head || step == Step::Body)) room->Refile(*this);
}

int Unread(const Link& link) {
  int unread = 0;
  return ioctl(link.socket.native_handle(), FIONREAD, &unread) == 0 ? unread : 0;
}

bool Gone(const Link& link, short events) {
  if ((events & (POLLHUP | POLLERR)) != 0) return true;
  if ((events & POLLRDHUP) == 0 || link.step == Step::Working || link.step == Step::Writing) return false;
  return Unread(link) == 0;
}

unsigned Room::Held(const std::string& sender) const {
  const auto found = senders.find(sender);
  return found == senders.end() ? 0 : found->second.held;
}

Room::Verdict Room::Admit(Link& newcomer, Clock::time_point now) {
  if (Held(newcomer.sender) >= limits.connectionsPerAddress) return Verdict::OverShare;
  links.insert(&newcomer);
  newcomer.placed = true;
  newcomer.room = this;
  Count(newcomer.sender, 1, newcomer);
  Refile(newcomer);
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

bool Room::MayKeepAlive(const Link& link) const {
  const bool promisedBefore = link.keptAlive && !link.lastAnswer;
  return Open() < limits.connections && leaving + promised + (promisedBefore ? 0 : 1) <= kLeavingBeyondCap;
}

void Room::KeepAlive(Link& link) {
  if (link.placed && !link.keptAlive && !link.lastAnswer) ++promised;
  link.keptAlive = true;
}

void Room::Shut(Link& link) {
  Leave(link);
  link.Shut();
}

void Room::Leave(Link& link) {
  if (!link.placed) return;
  Unfile(link);
  link.placed = false;
  link.room = nullptr;
  links.erase(&link);
  if (link.lastAnswer) --leaving;
  if (link.keptAlive && !link.lastAnswer) --promised;
  Count(link.sender, -1, link);
}

void Room::Count(const std::string& sender, int change, Link& link) {
  Sender& holder = senders[sender];
  if (holder.held > 0) bySize.erase({holder.held, sender});
  holder.held += change;
  if (change > 0) {
    holder.links.insert(&link);
  } else {
    holder.links.erase(&link);
  }
  if (holder.held == 0) {
    senders.erase(sender);
  } else {
    bySize.emplace(holder.held, sender);
  }
}

void Room::Refile(Link& link) {
  if (!link.placed || link.lastAnswer) {
    Unfile(link);
    return;
  }
  switch (link.step) {
    case Step::Closing: return File(link, kClosing, link.since);
    case Step::Handshake: return File(link, kHandshaking, link.since);
    case Step::Waiting:
      if (link.keptAlive) return File(link, kKeptAlive, link.since);
      return File(link, kFresh, link.since);
    case Step::Head:
    case Step::Body:
      if (link.keptAlive) return File(link, kKeptAlive, link.since);
      // Young until the room has seen it age: its pace counts only from then.
      if (link.filedIn == kYoung) return;
      if (link.filedIn == kArriving) return File(link, kArriving, PaceRunsOut(link));
      return File(link, kYoung, link.arrivingSince);
    case Step::Working:
    case Step::Writing: return Unfile(link);
  }
}

void Room::File(Link& link, int order, Clock::time_point key) {
  if (link.filedIn == order && link.filedAt == key) return;
  Unfile(link);
  orders[order].emplace(key, &link);
  link.filedIn = order;
  link.filedAt = key;
}

void Room::Unfile(Link& link) {
  if (link.filedIn < 0) return;
  orders[link.filedIn].erase({link.filedAt, &link});
  link.filedIn = -1;
}

void Room::Tell(Link& link) {
  if (link.keptAlive) --promised;
  link.lastAnswer = true;
  ++leaving;
  Unfile(link);
}

// First a connection that is done, then the one that has waited longest for its first request (or for its TLS
// handshake to end), then a kept-alive one, which is told that it closes after its next answer, then the slowest
// request still arriving that began more than a moment ago. A request that has just begun, or has arrived whole, gives
// way only when its sender holds more places than the newcomer's: a kept-alive connection then answers a whole one,
// saying that it closes, and one that is new is closed with its request. Last, for a TLS newcomer, the oldest
// handshake. Each is taken from an order that the loop keeps as the connections go from step to step, and only the
// one chosen is looked at on its socket.
Link* Room::Victim(const Link& newcomer, Clock::time_point now) {
  const auto first = [&](int order) -> Link* {
    const Index& index = orders[order];
    if (index.empty() || index.begin()->second == &newcomer) return nullptr;
    return index.begin()->second;
  };
  if (Link* closing = first(kClosing)) return closing;

  while (true) {
    Link* handshaking = first(kHandshaking);
    if (handshaking && now - handshaking->since < kRateWindow) handshaking = nullptr;
    Link* fresh = first(kFresh);
    if (fresh && now - fresh->since < kSettle) fresh = nullptr;
    if (fresh && (!handshaking || fresh->since <= handshaking->since)) {
      // One whose request has come, though the loop has yet to read it, is arriving.
      if (Unread(*fresh) > 0) {
        fresh->BeginArriving(now);
        continue;
      }
      return fresh;
    }
    if (handshaking) return handshaking;
    break;
  }

  if (leaving < kLeavingBeyondCap) {
    if (Link* kept = first(kKeptAlive)) {
      Tell(*kept);
      return kept;
    }
  }

  for (Index& young = orders[kYoung]; !young.empty() && now - young.begin()->first >= kSettle;) {
    Link& aged = *young.begin()->second;
    Unfile(aged);
    File(aged, kArriving, PaceRunsOut(aged));
  }
  if (Link* slowest = first(kArriving)) return slowest;

  const unsigned newcomers = Held(newcomer.sender);
  int looked = 0;
  for (auto heaviest = bySize.rbegin(); heaviest != bySize.rend() && heaviest->first > newcomers; ++heaviest) {
    if (++looked > kHeaviestLooked) break;
    Link* chosen = WholeOf(senders.at(heaviest->second), newcomer);
    if (!chosen) continue;
    if (chosen->keptAlive) Tell(*chosen);
    return chosen;
  }
  // A TLS newcomer cannot be refused in words: where nothing else gives way, the handshake that has taken longest does,
  // however short a time it has had.
  if (newcomer.step == Step::Handshake) return first(kHandshaking);
  return nullptr;
}

// A request that has just begun to arrive, then one that no worker has taken yet, then an answer on its way, then one
// that a worker has; the newest first. A kept-alive connection is only told, where there is room to wait for it.
Link* Room::WholeOf(const Sender& sender, const Link& newcomer) const {
  const auto rank = [](const Link& link) {
    if (link.step == Step::Head || link.step == Step::Body) return 0;
    if (link.step == Step::Working && !link.job->taken) return 1;
    return link.step == Step::Writing ? 2 : 3;
  };
  Link* chosen = nullptr;
  for (Link* link : sender.links) {
    if (link == &newcomer || link->lastAnswer) continue;
    if (link->step == Step::Waiting || link->step == Step::Handshake || link->step == Step::Closing) continue;
    if (link->keptAlive && leaving >= kLeavingBeyondCap) continue;
    if (!chosen || rank(*link) < rank(*chosen) || (rank(*link) == rank(*chosen) && link->since > chosen->since)) {
      chosen = link;
    }
  }
  return chosen;
}

}  // namespace tez::http
