#pragma once

#include <random>
#include <string>

#include "core/Json.h"

namespace tez {

// Spoils good data. The same seed spoils it in the same way.
class Mutator {
 public:
  explicit Mutator(unsigned seed) : random(seed) {}

  // Changes, drops or repeats a few bytes.
  std::string Bytes(std::string text);
  // Mostly JSON with a few values replaced, removed or repeated; now and then spoilt bytes.
  std::string Document(const std::string& json);

  std::size_t Below(std::size_t limit) { return random() % limit; }

 private:
  void Spoil(Json& value);
  Json OddValueLike(const Json& value);

  std::mt19937_64 random;
};

}  // namespace tez
