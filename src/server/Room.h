#pragma once

#include <poll.h>

#include <array>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "server/Link.h"

// The places of the cap on connections, and each sender's share of them. Whatever a sender holds counts against its
// share: connections that wait for a request, that arrive, that wait for a worker or are being answered.
namespace tez::http {

// Whether the client has gone, by what a poll for POLLRDHUP found: it has reset the connection, or it has shut its side
// where no request of it can come whole any more (nothing of it is left unread, and no whole request waits for its
// answer).
bool Gone(const Link& link, short events);

// Bytes that have come on the connection's socket and are not read yet.
int Unread(const Link& link);

// Connections whose last answer is on its way that may hold places beyond the cap, and so connections kept alive.
constexpr std::size_t kLeavingBeyondCap = 64;

class Room {
 public:
  explicit Room(const HttpLimits& limits) : limits(limits) {}

  enum class Verdict { Admitted, OverShare, Full };

  // Gives the newcomer a place, making room for it where the cap is reached. OverShare: its sender holds all the
  // places it may; Full: every place is held by a request that has arrived whole, from senders that hold no more than
  // the newcomer's, or by a kept-alive connection that cannot be told in time that it closes.
  Verdict Admit(Link& newcomer, Clock::time_point now);

  // Shuts the connection and gives its place up, at once.
  void Shut(Link& link);

  // Gives the place up without shutting the connection, which is closing by itself.
  void Leave(Link& link);

  // Files the connection again where its step, its age or its pace have changed.
  void Refile(Link& link);

  // Whether the link's answer may keep it alive. A connection kept alive is never closed at the cap before an answer
  // has said so: it is told that its next answer is its last, and its place is then beyond the cap until that has
  // gone. So no more are kept alive than may be told at once, and none once the cap is reached.
  bool MayKeepAlive(const Link& link) const;
  // Its answer has kept it alive.
  void KeepAlive(Link& link);

  // Of every connection that holds a place.
  const std::unordered_set<Link*>& Links() const { return links; }
  std::size_t Open() const { return links.size() - leaving; }
  unsigned Held(const std::string& sender) const;

 private:
  // The orders that the room keeps of the connections that may give way, each by a time, the earliest first.
  enum Order {
    // Closing, by when they began to.
    kClosing,
    // In their TLS handshake, by age.
    kHandshaking,
    // New, and waiting for their first request, by age.
    kFresh,
    // Kept alive, between requests or with the next one arriving, by when their last answer went: these are told.
    kKeptAlive,
    // Requests that began to arrive a moment ago, by when they began.
    kYoung,
    // Requests arriving, by when their pace would fall below the least.
    kArriving,
    kOrders,
  };
  using Index = std::set<std::pair<Clock::time_point, Link*>>;

  struct Sender {
    unsigned held = 0;
    std::unordered_set<Link*> links;
  };

  // The connection that gives way to the newcomer, or none.
  Link* Victim(const Link& newcomer, Clock::time_point now);
  // Of a sender that holds more places than the newcomer's: a request that has just begun, or that has arrived whole.
  Link* WholeOf(const Sender& sender, const Link& newcomer) const;
  // It will close after its next answer, which says so: its place is then beyond the cap.
  void Tell(Link& link);
  void File(Link& link, int order, Clock::time_point key);
  void Unfile(Link& link);
  void Count(const std::string& sender, int change, Link& link);

  const HttpLimits& limits;
  std::unordered_set<Link*> links;
  std::unordered_map<std::string, Sender> senders;
  // The senders by the places they hold, the most last.
  std::set<std::pair<unsigned, std::string>> bySize;
  std::array<Index, kOrders> orders;
  // Places held by connections whose last answer is on its way: they go once it has gone.
  std::size_t leaving = 0;
  // Connections kept alive and not yet told to close, each of which may have to be.
  std::size_t promised = 0;
};

}  // namespace tez::http
