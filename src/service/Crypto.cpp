#include "service/Crypto.h"

#include <sodium.h>

#include <array>
#include <span>
#include <stdexcept>
#include <vector>

namespace tez::Crypto {
namespace {

// OWASP's recommendation. The game also pays it, at every start with an e-mail account of its own service.
constexpr unsigned long long kPasswordPasses = 2;
constexpr std::size_t kPasswordMemory = 19 << 20;

constexpr std::size_t kNonceBytes = crypto_secretbox_NONCEBYTES;
constexpr std::size_t kSealOverhead = kNonceBytes + crypto_secretbox_MACBYTES;

void Initialise() {
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* WritableBytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string Hex(std::span<const unsigned char> bytes) {
  std::string text(2 * bytes.size(), '\0');
  sodium_bin2hex(text.data(), text.size() + 1, bytes.data(), bytes.size());
  return text;
}

std::array<unsigned char, crypto_secretbox_KEYBYTES> Digest(std::string_view text) {
  Initialise();
  std::array<unsigned char, crypto_secretbox_KEYBYTES> digest;
  crypto_generichash(digest.data(), digest.size(), Bytes(text), text.size(), nullptr, 0);
  return digest;
}

}  // namespace

std::string RandomHex(std::size_t bytes) {
  Initialise();
  std::vector<unsigned char> random(bytes);
  randombytes_buf(random.data(), random.size());
  return Hex(random);
}

std::string HashToken(std::string_view token) { return Hex(Digest(token)); }

bool Equal(std::string_view a, std::string_view b) { return crypto_verify_32(Digest(a).data(), Digest(b).data()) == 0; }

std::string HashPassword(std::string_view password) {
  Initialise();
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(hash, password.data(), password.size(), kPasswordPasses, kPasswordMemory,
                            crypto_pwhash_ALG_ARGON2ID13) != 0) {
    throw std::runtime_error("there is not enough memory to hash a password");
  }
  return hash;
}

bool VerifyPassword(const std::string& hash, std::string_view password) {
  Initialise();
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string Seal(std::string_view text, std::string_view key) {
  const auto boxKey = Digest(key);
  std::string sealed(kSealOverhead + text.size(), '\0');
  unsigned char* nonce = WritableBytes(sealed);
  randombytes_buf(nonce, kNonceBytes);
  crypto_secretbox_easy(nonce + kNonceBytes, Bytes(text), text.size(), nonce, boxKey.data());
  return sealed;
}

std::optional<std::string> Unseal(std::string_view sealed, std::string_view key) {
  if (sealed.size() < kSealOverhead) return std::nullopt;
  std::string text(sealed.size() - kSealOverhead, '\0');
  const unsigned char* nonce = Bytes(sealed);
  if (crypto_secretbox_open_easy(WritableBytes(text), nonce + kNonceBytes, sealed.size() - kNonceBytes, nonce,
                                 Digest(key).data()) != 0) {
    return std::nullopt;
  }
  return text;
}

}  // namespace tez::Crypto
