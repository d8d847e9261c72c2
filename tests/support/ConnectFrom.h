#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>

namespace tez {

// A plain connection from that loopback address to the port on 127.0.0.1, or -1. With a receive buffer of that many
// bytes, if not 0, as a client that reads slowly would have.
inline int ConnectFrom(const char* from, int port, int receiveBuffer = 0) {
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (receiveBuffer > 0) setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
  sockaddr_in address{.sin_family = AF_INET};
  inet_pton(AF_INET, from, &address.sin_addr);
  sockaddr_in target{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
  inet_pton(AF_INET, "127.0.0.1", &target.sin_addr);
  if (bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      connect(socket, reinterpret_cast<sockaddr*>(&target), sizeof target) != 0) {
    close(socket);
    return -1;
  }
  return socket;
}

// The connection's close becomes a reset, as from a client that goes at once and leaves nothing to be sent.
inline void ResetOnClose(int socket) {
  const linger reset{.l_onoff = 1, .l_linger = 0};
  setsockopt(socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
}

}  // namespace tez
