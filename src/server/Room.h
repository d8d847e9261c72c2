#pragma once

#include <poll.h>

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "server/Link.h"

// The places of the cap on connections, and each sender's share of them. Whatever a sender holds counts against its
// share: connections that wait for a request, that arrive, that wait for a worker or are being answered.
namespace tez::http {

// Whether the client has gone, by what a poll for POLLRDHUP found: it has reset the connection, or it has shut its side
// where no request of it can come whole any more (nothing of it is left unread, and no whole request waits for its
// answer).
bool Gone(const Link& link, short events);

class Room {
 public:
  explicit Room(const HttpLimits& limits) : limits(limits) {}

  enum class Verdict { Admitted, OverShare, Full };

  // Gives the newcomer a place, making room for it where the cap is reached. OverShare: its sender holds all the
  // places it may; Full: every place is held by a request that has arrived whole, from senders that hold no more than
  // the newcomer's.
  Verdict Admit(Link& newcomer, Clock::time_point now);

  // Shuts the connection and gives its place up, at once.
  void Shut(Link& link);

  // Gives the place up without shutting the connection, which is closing by itself.
  void Leave(Link& link);

  // Of every connection that holds a place.
  const std::unordered_set<Link*>& Links() const { return links; }
  std::size_t Open() const { return links.size() - leaving; }
  unsigned Held(const std::string& sender) const;

 private:
  // The connection that gives way to the newcomer, or none.
  Link* Victim(const Link& newcomer, Clock::time_point now);

  const HttpLimits& limits;
  std::unordered_set<Link*> links;
  std::unordered_map<std::string, unsigned> senders;
  // Places held by connections whose last answer is on its way: they go once it has gone.
  std::size_t leaving = 0;
  // What Victim looks at, kept from one newcomer to the next.
  std::vector<Link*> looked;
  std::vector<pollfd> watched;
};

}  // namespace tez::http
