#pragma once

#include <optional>
#include <string>

#include "service/Protocol.h"

// What the server asks of other servers, through libcurl. Each call blocks for a few seconds at most.
namespace tez {

// True when the address has that scheme's TLS form ("https" for "http"), or the plain one and a loopback host.
bool IsPrivateChannel(const std::string& url, const std::string& plainScheme);

// None when nothing came back.
std::optional<ServiceReply> GetWithBearer(const std::string& url, const std::string& bearer);

struct MailRelay {
  // Throws unless the relay has accepted the mail. Lines end in CR LF.
  void Send(const std::string& recipient, const std::string& subject, const std::string& text) const;

  // smtps://, or smtp://, which must offer STARTTLS unless it is on this machine.
  std::string url;
  std::string sender;
  std::string user;
  std::string password;
};

}  // namespace tez
