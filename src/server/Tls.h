#pragma once

#include <boost/asio/ssl/context.hpp>
#include <string>

namespace tez::http {

// TLS 1.3, and in 1.2 only ephemeral key exchange with authenticated encryption, so that a stolen key opens no
// recorded conversation; the key exchange on X25519 or P-256. Throws when the files are not a certificate chain and
// its key.
boost::asio::ssl::context TlsContext(const std::string& certificateFile, const std::string& keyFile);

}  // namespace tez::http
