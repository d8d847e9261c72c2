#include "server/Tls.h"

#include <openssl/ssl.h>

#include <stdexcept>

namespace tez::http {

namespace ssl = boost::asio::ssl;

ssl::context TlsContext(const std::string& certificateFile, const std::string& keyFile) {
  ssl::context context(ssl::context::tls_server);
  SSL_CTX* native = context.native_handle();
  SSL_CTX_set_min_proto_version(native, TLS1_2_VERSION);
  // Nothing is resumed from a ticket, nor renegotiated, and each connection keeps no buffers while it is idle.
  SSL_CTX_set_options(native, SSL_OP_NO_RENEGOTIATION | SSL_OP_NO_COMPRESSION | SSL_OP_CIPHER_SERVER_PREFERENCE);
  SSL_CTX_set_mode(native, SSL_MODE_RELEASE_BUFFERS);
  constexpr const char* kTls12Suites =
      "ECDHE-ECDSA-AES128-GCM-SHA256:ECDHE-RSA-AES128-GCM-SHA256:ECDHE-ECDSA-AES256-GCM-SHA384:"
      "ECDHE-RSA-AES256-GCM-SHA384:ECDHE-ECDSA-CHACHA20-POLY1305:ECDHE-RSA-CHACHA20-POLY1305";
  constexpr const char* kTls13Suites = "TLS_AES_128_GCM_SHA256:TLS_AES_256_GCM_SHA384:TLS_CHACHA20_POLY1305_SHA256";
  // The cheapest key exchanges to make, X25519 first: a client that offers another is asked for one of these.
  constexpr const char* kGroups = "X25519:P-256";
  const bool loaded = SSL_CTX_set1_groups_list(native, kGroups) == 1 &&
                      SSL_CTX_set_cipher_list(native, kTls12Suites) == 1 &&
                      SSL_CTX_set_ciphersuites(native, kTls13Suites) == 1 &&
                      SSL_CTX_use_certificate_chain_file(native, certificateFile.c_str()) == 1 &&
                      SSL_CTX_use_PrivateKey_file(native, keyFile.c_str(), SSL_FILETYPE_PEM) == 1 &&
                      SSL_CTX_check_private_key(native) == 1;
  if (!loaded) throw std::runtime_error("the certificate and the key are not a matching pair of PEM files");
  return context;
}

}  // namespace tez::http
