/*
 * Damages well-formed input for tests, either as raw bytes or as a parsed tree of values. Document
 * chooses between the two, Spoil walks down to one random place in the tree, and OddValueLike
 * supplies what goes there. They all draw from one generator, so adding a draw changes what a seed
 * gives from then on.
 */
#include "Mutator.h"

namespace tez {
namespace {

// Stands for nesting that is too deep to be written as a value.
constexpr std::string_view kAbyss = R"("abyss")";

const Json kNumbers = Json::parse(R"([0, -1, 1, 2, 5, 6, 7, 8, 51, 52, 100, 101, 1001, -1000, 2147483647, -2147483648,
    2147483648, 3155378975999999999, 9223372036854775807, 18446744073709551615, 0.5, 1e308])");
const Json kTexts = Json::parse(R"(["", "abyss", "\u0000", "\r\nX: y", "{}", "{[NAME]}", "%s%n", "<img src=x>",
    "'; DROP TABLE x; --", "../..", "file:///", "\ud83e\udde0\u202e", "0001-01-01T00:00:01+23:59", "0000-01-01",
    "9999-12-31T23:59:59.9999999-23:59", "AuthStrategyEmail", "AuthStrategyFacebook", "Scores", "Trainings"])");
const Json kOthers = Json::parse(R"([null, true, false, [], {}, [null], [[]], [{}], "abyss", "", 0])");

}  // namespace

std::string Mutator::Bytes(std::string text) {
  // An erase can empty the text, and the loop then has to stop, as Below(0) would divide by zero.
  for (std::size_t changes = 1 + Below(3); changes > 0 && !text.empty(); --changes) {
    const std::size_t at = Below(text.size());
    switch (Below(4)) {
      // The count may run past the end, where erase stops: at 3 of 5 characters, a count of 4
      // drops two.
      case 0: text.erase(at, 1 + Below(text.size())); break;
      case 1: text.insert(at, text.substr(Below(text.size()), 1 + Below(32))); break;
      case 2: text[at] = text[Below(text.size())]; break;
      default: text[at] = static_cast<char>(Below(256));
    }
  }
  return text;
}

std::string Mutator::Document(const std::string& json) {
  if (Below(10) == 0) return Bytes(json);
  Json document = Json::parse(json);
  for (std::size_t changes = 1 + Below(3); changes > 0; --changes) Spoil(document);
  std::string text = document.dump();
  // The marker includes its quotes, so the brackets stand as a nested array, not inside a string.
  if (const std::size_t at = text.find(kAbyss); at != std::string::npos) {
    text.replace(at, kAbyss.size(), std::string(50'000, '[') + std::string(50'000, ']'));
  }
  return text;
}

void Mutator::Spoil(Json& value) {
  // A scalar or an empty container has nothing to descend into.
  if (!value.is_structured() || value.empty() || Below(20) == 0) {
    value = OddValueLike(value);
    return;
  }
  const auto item = std::next(value.begin(), static_cast<std::ptrdiff_t>(Below(value.size())));
  if (Below(10) == 0) {
    value.erase(item);
  } else if (value.is_array() && Below(10) == 0) {
    // Copied first, since growing the array may move the element.
    value.push_back(Json(*item));
  } else {
    Spoil(*item);
  }
}

// A value of the same type gets past the reader, into the code that uses it.
Json Mutator::OddValueLike(const Json& value) {
  const bool keepsType = Below(5) != 0;
  // A boolean that keeps its type is flipped.
  if (keepsType && value.is_boolean()) return value == false;
  const Json& choices = keepsType && value.is_number() ? kNumbers : keepsType && value.is_string() ? kTexts : kOthers;
  return choices[Below(choices.size())];
}

}  // namespace tez
