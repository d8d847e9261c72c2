#include "service/Crypto.h"

#include <argon2.h>
#include <sodium.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tez::Crypto {
namespace {

// OWASP's recommendation. The game also pays it, at every start with an e-mail account of its own service.
constexpr unsigned long long kPasswordPasses = 2;
constexpr std::size_t kPasswordMemory = 19 << 20;
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kHashBytes = 32;
constexpr char kHashPrefix[] = "$argon2id$v=19$";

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

namespace {

// Set before the first hash and cleared after the last, so read without a lock.
HashMemoryBudget hashBudget;

// The memory that this thread's hashes work in, mapped once and kept, so that a hash neither maps nor touches new
// pages: mapping takes the process's memory-map lock, which every other thread's mapping and page fault waits for.
class HashMemory {
 public:
  HashMemory(const HashMemory&) = delete;
  ~HashMemory() { Release(); }

  static HashMemory& OfThisThread() {
    thread_local HashMemory memory;
    return memory;
  }

  static int Allocate(std::uint8_t** memory, std::size_t bytes) {
    HashMemory& kept = OfThisThread();
    if (bytes > kept.size) {
      kept.Release();
      // Between two pages that no one may touch, which also keep the kernel from merging it with a neighbour.
      const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
      const std::size_t size = (bytes + page - 1) / page * page;
      if (hashBudget.take) hashBudget.take(size);
      void* mapped = mmap(nullptr, size + 2 * page, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (mapped == MAP_FAILED) {
        if (hashBudget.giveBack) hashBudget.giveBack(size);
        return ARGON2_MEMORY_ALLOCATION_ERROR;
      }
      kept.base = static_cast<std::uint8_t*>(mapped) + page;
      kept.size = size;
      kept.guard = page;
      if (mprotect(kept.base, size, PROT_READ | PROT_WRITE) != 0) {
        kept.Release();
        return ARGON2_MEMORY_ALLOCATION_ERROR;
      }
    }
    *memory = kept.base;
    kept.used = true;
    return ARGON2_OK;
  }

  // The library has wiped it. It is kept for the next hash, unless another hash waits for room.
  static void Keep(std::uint8_t* /*memory*/, std::size_t /*bytes*/) {
    if (hashBudget.wanted && hashBudget.wanted()) OfThisThread().Release();
  }

  void Release() {
    if (base == nullptr) return;
    munmap(base - guard, size + 2 * guard);
    if (hashBudget.giveBack) hashBudget.giveBack(size);
    base = nullptr;
    size = 0;
  }

  // Whether a hash has used it since this was last cleared.
  bool used = false;

 private:
  HashMemory() = default;

  std::uint8_t* base = nullptr;
  std::size_t size = 0;
  std::size_t guard = 0;
};

// Argon2id's own text: its version and cost, then the salt and the hash, each in Base64 without padding.
struct HashText {
  std::uint32_t memoryKiB = 0;
  std::uint32_t passes = 0;
  std::uint32_t lanes = 0;
  std::string salt;
  std::string hash;
};

std::string Base64(std::string_view bytes) {
  std::string text(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL_NO_PADDING), '\0');
  sodium_bin2base64(text.data(), text.size(), Bytes(bytes), bytes.size(), sodium_base64_VARIANT_ORIGINAL_NO_PADDING);
  text.pop_back();
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string bytes(text.size(), '\0');
  std::size_t length = 0;
  const char* end = nullptr;
  if (sodium_base642bin(WritableBytes(bytes), bytes.size(), text.data(), text.size(), nullptr, &length, &end,
                        sodium_base64_VARIANT_ORIGINAL_NO_PADDING) != 0 ||
      end != text.data() + text.size()) {
    return std::nullopt;
  }
  bytes.resize(length);
  return bytes;
}

// Reads "NAME=NUMBER" at the start of `text`, and what follows it.
bool ReadCost(std::string_view& text, std::string_view name, std::uint32_t& value) {
  if (!text.starts_with(name) || text.size() <= name.size() || text[name.size()] != '=') return false;
  text.remove_prefix(name.size() + 1);
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (problem != std::errc() || end == text.data()) return false;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return true;
}

std::optional<HashText> ReadHashText(std::string_view text) {
  HashText read;
  if (!text.starts_with(kHashPrefix)) return std::nullopt;
  text.remove_prefix(std::string_view(kHashPrefix).size());
  if (!ReadCost(text, "m", read.memoryKiB) || !text.starts_with(',')) return std::nullopt;
  text.remove_prefix(1);
  if (!ReadCost(text, "t", read.passes) || !text.starts_with(',')) return std::nullopt;
  text.remove_prefix(1);
  if (!ReadCost(text, "p", read.lanes) || !text.starts_with('$')) return std::nullopt;
  text.remove_prefix(1);
  const std::size_t split = text.find('$');
  if (split == std::string_view::npos) return std::nullopt;
  auto salt = FromBase64(text.substr(0, split));
  auto hash = FromBase64(text.substr(split + 1));
  // A cost of more memory than ours would be a text that the service did not write.
  if (!salt || !hash || hash->empty() || read.memoryKiB > (kPasswordMemory >> 10) * 8) return std::nullopt;
  read.salt = std::move(*salt);
  read.hash = std::move(*hash);
  return read;
}

// In this thread's own memory. Fails with the library's code.
int Argon2id(std::string_view password, const HashText& cost, std::string& hash) {
  argon2_context context{};
  context.out = WritableBytes(hash);
  context.outlen = static_cast<std::uint32_t>(hash.size());
  context.pwd = const_cast<std::uint8_t*>(Bytes(password));
  context.pwdlen = static_cast<std::uint32_t>(password.size());
  context.salt = const_cast<std::uint8_t*>(Bytes(cost.salt));
  context.saltlen = static_cast<std::uint32_t>(cost.salt.size());
  context.t_cost = cost.passes;
  context.m_cost = cost.memoryKiB;
  context.lanes = cost.lanes;
  context.threads = 1;
  context.version = ARGON2_VERSION_13;
  context.allocate_cbk = &HashMemory::Allocate;
  context.free_cbk = &HashMemory::Keep;
  context.flags = ARGON2_DEFAULT_FLAGS;
  return argon2_ctx(&context, Argon2_id);
}

}  // namespace

std::string HashPassword(std::string_view password) {
  Initialise();
  HashText text{static_cast<std::uint32_t>(kPasswordMemory >> 10), kPasswordPasses, 1, std::string(kSaltBytes, '\0'),
                std::string(kHashBytes, '\0')};
  randombytes_buf(WritableBytes(text.salt), text.salt.size());
  if (const int failure = Argon2id(password, text, text.hash); failure != ARGON2_OK) {
    throw std::runtime_error(failure == ARGON2_MEMORY_ALLOCATION_ERROR ? "there is not enough memory to hash a password"
                                                                       : argon2_error_message(failure));
  }
  return kHashPrefix + ("m=" + std::to_string(text.memoryKiB)) + ",t=" + std::to_string(text.passes) +
         ",p=" + std::to_string(text.lanes) + "$" + Base64(text.salt) + "$" + Base64(text.hash);
}

bool VerifyPassword(const std::string& hash, std::string_view password) {
  Initialise();
  const std::optional<HashText> stored = ReadHashText(hash);
  if (!stored) return false;
  std::string computed(stored->hash.size(), '\0');
  return Argon2id(password, *stored, computed) == ARGON2_OK &&
         sodium_memcmp(computed.data(), stored->hash.data(), computed.size()) == 0;
}

void ReleaseHashMemory() { HashMemory::OfThisThread().Release(); }

bool HashedSinceAsked() { return std::exchange(HashMemory::OfThisThread().used, false); }

void SetHashMemoryBudget(HashMemoryBudget budget) { hashBudget = std::move(budget); }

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
