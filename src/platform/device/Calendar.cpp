/*
 * Converts between UTC and local time by adding or subtracting the offset that OffsetAt finds for
 * an instant. The chosen zone and the recent offsets share one global Zones, which SetTimeZone
 * replaces whole, so that no offset of the old zone survives.
 */
#include "platform/device/Calendar.h"

#include <QDateTime>
#include <QTimeZone>
#include <map>
#include <optional>

#include "platform/scene/Global.h"

namespace tez::Calendar {
namespace {

using namespace std::chrono;

// Asking the system is slow, and sorting a year of training days asks thousands of times. The answers are kept for
// a second only, because the player may travel.
struct RecentAnswers {
  sys_seconds askedAt;
  QTimeZone zone;
  std::map<sys_seconds, seconds> offsets;
};

struct Zones {
  QTimeZone chosen;
  std::optional<RecentAnswers> recent;
};

seconds OffsetAt(UtcTime time) {
  auto& [chosen, recent] = Global<Zones>();
  const sys_seconds now = floor<seconds>(UtcNow());
  if (!recent || recent->askedAt != now) recent = {now, chosen.isValid() ? chosen : QTimeZone::systemTimeZone(), {}};

  const auto [known, isNew] = recent->offsets.try_emplace(floor<seconds>(time));
  if (isNew) {
    const auto instant = QDateTime::fromSecsSinceEpoch(known->first.time_since_epoch().count(), Qt::UTC);
    known->second = seconds(recent->zone.offsetFromUtc(instant));
  }
  return known->second;
}

}  // namespace

bool SetTimeZone(std::string_view name) {
  const QTimeZone zone(QByteArray(name.data(), static_cast<qsizetype>(name.size())));
  if (zone.isValid()) Global<Zones>() = {zone, std::nullopt};
  return zone.isValid();
}

LocalTime ToLocal(UtcTime time) { return LocalTime(time.time_since_epoch() + OffsetAt(time)); }

UtcTime ToUtc(LocalTime time) {
  const UtcTime reading(time.time_since_epoch());
  const UtcTime beforeChange = reading - OffsetAt(reading - days(1));
  const UtcTime afterChange = reading - OffsetAt(reading + days(1));
  // Take clocks going back from 3:00 at +2 to 2:00 at +1. For 2:30 the earlier offset gives 0:30
  // UTC, which reads 2:30 again, and is kept. For 4:00 it gives 2:00 UTC, which reads 3:00, so the
  // later offset's 3:00 UTC is taken. A skipped reading matches neither and falls to the earlier
  // offset.
  return ToLocal(beforeChange) != time && ToLocal(afterChange) == time ? afterChange : beforeChange;
}

LocalDate DateOf(UtcTime time) { return floor<days>(ToLocal(time)); }

LocalDate Today() { return DateOf(UtcNow()); }

}  // namespace tez::Calendar
