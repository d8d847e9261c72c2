/*
 * Holds the parts of JSON reading and writing that depend on no template: dates in their three
 * forms, range-checked integers, printing, parsing and the warning for unreadable text. The
 * templates in Json.h hand values to these functions. The readers throw on a misfit, which
 * DeserializeObject turns into a warning and no value, while PopulateObject stays silent.
 */
#include "core/Json.h"

#include <limits>

#include "core/DateText.h"

namespace tez::detail {
namespace {

constexpr Ticks kLastTick = std::chrono::sys_days(std::chrono::year(10000) / 1 / 1) - kTickEpoch - Ticks(1);

std::int64_t ReadInteger(const Json& json, std::int64_t lowest, std::int64_t highest) {
  // Parsed numbers are unsigned unless they have a minus sign, so each branch checks the one bound
  // that can fail; this needs a lowest of at most 0. For an int, 2147483648 is refused by the
  // first branch, and a fraction such as 1.5 by the second.
  const bool fits = json.is_number_unsigned() ? std::cmp_less_equal(json.get<std::uint64_t>(), highest)
                                              : json.is_number_integer() && json.get<std::int64_t>() >= lowest;
  if (!fits) throw std::invalid_argument(fmt::format("expected an integer from {} to {}", lowest, highest));
  return json.get<std::int64_t>();
}

// The epoch stands for no date, so 0 ticks and 0001-01-01T00:00:00 both read as none.
std::optional<UtcTime> UnlessUnset(UtcTime time) { return time == kTickEpoch ? std::nullopt : std::optional(time); }

}  // namespace

Json WriteDate(const std::optional<UtcTime>& date) { return date ? Json(ToIsoText(*date) + 'Z') : Json(); }

Json WriteDate(const std::optional<UtcTime>& date, WithoutZone) { return ToIsoText(date.value_or(kTickEpoch)); }

Json WriteDate(const std::optional<UtcTime>& date, TezDateTimeConverter) {
  return date ? Json((*date - kTickEpoch).count()) : Json();
}

std::optional<UtcTime> ReadDate(const Json& json, WithoutZone) {
  if (json.is_null()) return std::nullopt;
  const std::optional<UtcTime> time = ParseDateTime(json.get<std::string>());
  if (!time) throw std::invalid_argument("expected an ISO 8601 date");
  return UnlessUnset(*time);
}

std::optional<UtcTime> ReadDate(const Json& json, TezDateTimeConverter) {
  if (json.is_null()) return std::nullopt;
  return UnlessUnset(kTickEpoch + Ticks(ReadInteger(json, 0, kLastTick.count())));
}

int ReadInt(const Json& json) {
  return static_cast<int>(ReadInteger(json, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The replace handler puts U+FFFD in place of invalid UTF-8, where the default one would throw.
std::string Print(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json Parse(std::string_view text) { return Json::parse(text); }

void WarnUnreadable(const std::exception& error, std::string_view text, std::string_view label) {
  // A parse error's message can contain a piece of the text it failed on.
  const bool quotesText = dynamic_cast<const Json::parse_error*>(&error) != nullptr;
  CustomDebug::LogWarning("Exception:{} in deserializing:{}", quotesText && !label.empty() ? "not JSON" : error.what(),
                          label.empty() ? text : label);
}

}  // namespace tez::detail
