#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// libsodium and libargon2, on strings. Safe to call from any thread.
namespace tez::Crypto {

// That many unpredictable bytes, as hexadecimal digits.
std::string RandomHex(std::size_t bytes);
// The stored form of a random token, which needs neither salt nor stretching.
std::string HashToken(std::string_view token);
// Takes the same time wherever the two differ.
bool Equal(std::string_view a, std::string_view b);

// Argon2id, with its salt and cost in the text. Each thread hashes in memory of its own, which it keeps for the next
// hash until ReleaseHashMemory.
std::string HashPassword(std::string_view password);
bool VerifyPassword(const std::string& hash, std::string_view password);
// Gives the calling thread's hashing memory back to the system.
void ReleaseHashMemory();
// Whether the calling thread has hashed since it last asked.
bool HashedSinceAsked();

// Where the hashes' memory comes from. Before a thread maps the region that its hashes work in, `take` is called with
// its size, and may wait for room; once the region is unmapped, `giveBack`. While `wanted` says that another hash waits
// for room, a region is given back as soon as its hash is over, rather than kept for the next one. Each is called on
// the hashing thread. Set before any hash, and cleared after the last.
struct HashMemoryBudget {
  std::function<void(std::size_t)> take;
  std::function<void(std::size_t)> giveBack;
  std::function<bool()> wanted;
};
void SetHashMemoryBudget(HashMemoryBudget budget);

// Authenticated encryption under a random key of any length. Unseal gives none for a wrong key or a changed text.
std::string Seal(std::string_view text, std::string_view key);
std::optional<std::string> Unseal(std::string_view sealed, std::string_view key);

}  // namespace tez::Crypto
