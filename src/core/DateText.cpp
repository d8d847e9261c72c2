/*
 * Writes times as text and reads them back. The scanner consumes its text from the front and
 * remembers any failure, so ParseDateTime can read field after field and ask once, at the end,
 * whether all went well.
 */
#include "core/DateText.h"

#include <fmt/core.h>

#include <cctype>

namespace tez {
namespace {

using namespace std::chrono;

// The pattern takes year, month, day and the time of day.
std::string Format(fmt::format_string<int, unsigned, unsigned, std::string> pattern, UtcTime time) {
  const year_month_day date(floor<days>(time));
  const hh_mm_ss clock(floor<seconds>(time - floor<days>(time)));
  return fmt::format(
      pattern, static_cast<int>(date.year()), static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
      fmt::format("{:02}:{:02}:{:02}", clock.hours().count(), clock.minutes().count(), clock.seconds().count()));
}

class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest(text) {}

  bool Skip(char wanted) {
    if (!rest.starts_with(wanted)) return false;
    rest.remove_prefix(1);
    return true;
  }
  bool AtDigit() const { return !rest.empty() && std::isdigit(static_cast<unsigned char>(rest.front())); }
  int Number(int digits, int highest) {
    int value = 0;
    for (; digits > 0 && AtDigit(); --digits, rest.remove_prefix(1)) value = value * 10 + (rest.front() - '0');
    // Too few digits fail as well as too high a number: "7" is no two-digit field.
    failed |= digits > 0 || value > highest;
    return value;
  }
  // Two digits after a separator.
  int Field(char separator, int highest) {
    failed |= !Skip(separator);
    return Number(2, highest);
  }
  minutes HoursAndMinutes() {
    const hours whole(Number(2, 23));
    return whole + minutes(Field(':', 59));
  }
  bool ReadAll() const { return !failed && rest.empty(); }

 private:
  std::string_view rest;
  bool failed = false;
};

}  // namespace

std::string ToIsoText(UtcTime time) {
  std::string fraction = fmt::format(".{:07}", (time - floor<seconds>(time)).count());
  // A quarter second goes from ".2500000" to ".25". For a whole second nothing but zeros and the
  // point is found, npos + 1 is 0, and the whole fraction goes.
  fraction.erase(fraction.find_last_not_of(".0") + 1);
  return Format("{:04}-{:02}-{:02}T{}", time) + fraction;
}

std::string ToSqlText(UtcTime time) { return Format("{:04}-{:02}-{:02} {}", time); }

std::string ToReadableText(UtcTime time) { return Format("{1:02}/{2:02}/{0:04} {3}", time); }

std::optional<UtcTime> ParseDateTime(std::string_view text) {
  Scanner scanner(text);
  // Braces evaluate their items from left to right, which the scanner needs; parentheses would not
  // promise that order.
  const year_month_day date{year(scanner.Number(4, 9999)), month(scanner.Field('-', 12)), day(scanner.Field('-', 31))};
  if (!date.ok()) return std::nullopt;

  UtcTime time = sys_days(date);
  if (scanner.Skip('T') || scanner.Skip(' ')) {
    time += scanner.HoursAndMinutes();
    time += seconds(scanner.Field(':', 59));
    if (scanner.Skip('.')) {
      // Each digit counts a tenth of the one before. Digits finer than a tick are read but add
      // nothing.
      for (Ticks place = milliseconds(100); scanner.AtDigit(); place /= 10) time += place * scanner.Number(1, 9);
    }
    if (scanner.Skip('+')) {
      // An offset ahead of UTC is subtracted: 08:30+02:00 is 06:30 UTC.
      time -= scanner.HoursAndMinutes();
    } else if (scanner.Skip('-')) {
      time += scanner.HoursAndMinutes();
    } else {
      scanner.Skip('Z');
    }
  }
  if (!scanner.ReadAll()) return std::nullopt;
  return time;
}

}  // namespace tez
