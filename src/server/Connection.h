#pragma once

#include <array>
#include <boost/asio/awaitable.hpp>

#include "server/Buffers.h"
#include "server/Handshakes.h"
#include "server/Link.h"
#include "server/MemoryBudget.h"
#include "server/Room.h"
#include "server/Workers.h"

namespace tez::http {

// What every connection shares, on the loop's thread.
struct Shared {
  const HttpLimits& limits;
  const HttpHandlers& handlers;
  Room& room;
  MemoryBudget& budget;
  Buffers& buffers;
  Workers& workers;
  // Over TLS only.
  Handshakes* handshakes = nullptr;
  // The server is stopping: no request is waited for any more, and every answer says that the connection closes.
  bool stopping = false;
  // Connections whose coroutine has yet to end, and requests answered since memory was last given back.
  unsigned alive = 0;
  unsigned answered = 0;
  // Where the bytes of a body go as the parser takes them, and those of one that is refused stay.
  std::array<char, 16 << 10> scratch{};
};

// One connection, from its arrival at the cap to its close, as one coroutine.
boost::asio::awaitable<void> Converse(Shared& shared, tcp::socket socket);
// Over TLS, from the handshake on.
boost::asio::awaitable<void> ConverseOverTls(Shared& shared, tcp::socket socket);

// Writes a refusal straight onto a socket, for a newcomer that is given no place.
void RefuseAtOnce(tcp::socket& socket, const HttpReply& reply);

}  // namespace tez::http
