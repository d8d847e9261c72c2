/*
 * Does the work behind ToPrettyString that needs no template: picks the member names to hide,
 * shortens texts, and formats dates and the finished dump.
 */
#include "core/ObjectDump.h"

#include <algorithm>
#include <cctype>

#include "core/DateText.h"

namespace tez::ObjectToDictionaryHelper::detail {

bool IsSecretName(std::string_view name) {
  const auto lowerCase = [](unsigned char c) { return std::tolower(c); };
  // Only the name is lowered, so the word searched for must be lower case: "accessToken" matches.
  return name == "password" || name == "sessionId" ||
         !std::ranges::search(name, std::string_view("token"), {}, lowerCase).empty();
}

std::string Cut(std::string text, int maxLength) {
  if (maxLength <= 0) return text;
  int characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // UTF-8 continuation bytes are not counted, so a cut never splits a character: "héllo" cut to
    // 2 gives "hé...".
    const bool continuesCharacter = (text[i] & 0xC0) == 0x80;
    if (!continuesCharacter && ++characters > maxLength) return text.substr(0, i) + "...";
  }
  return text;
}

Dump DumpDate(const std::optional<UtcTime>& date) { return date ? Dump(ToReadableText(*date)) : Dump(); }

std::string Print(const Dump& dump) { return dump.dump(2, ' ', false, Dump::error_handler_t::replace); }

}  // namespace tez::ObjectToDictionaryHelper::detail
