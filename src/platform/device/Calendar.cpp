#include "platform/device/Calendar.h"

#include <QDateTime>
#include <QTimeZone>

#include "platform/scene/Global.h"

namespace tez::Calendar {
namespace {

using namespace std::chrono;

struct ChosenZone {
  QTimeZone zone;
};

seconds OffsetAt(UtcTime time) {
  const QTimeZone& chosen = Global<ChosenZone>().zone;
  // The device's zone is asked for each time, because the player may travel.
  const QTimeZone zone = chosen.isValid() ? chosen : QTimeZone::systemTimeZone();
  const auto instant = QDateTime::fromSecsSinceEpoch(floor<seconds>(time.time_since_epoch()).count(), Qt::UTC);
  return seconds(zone.offsetFromUtc(instant));
}

}  // namespace

bool SetTimeZone(std::string_view name) {
  const QTimeZone zone(QByteArray(name.data(), static_cast<qsizetype>(name.size())));
  if (zone.isValid()) Global<ChosenZone>().zone = zone;
  return zone.isValid();
}

LocalTime ToLocal(UtcTime time) { return LocalTime(time.time_since_epoch() + OffsetAt(time)); }

UtcTime ToUtc(LocalTime time) {
  const UtcTime reading(time.time_since_epoch());
  const UtcTime beforeChange = reading - OffsetAt(reading - days(1));
  const UtcTime afterChange = reading - OffsetAt(reading + days(1));
  return ToLocal(beforeChange) != time && ToLocal(afterChange) == time ? afterChange : beforeChange;
}

LocalDate DateOf(UtcTime time) { return floor<days>(ToLocal(time)); }

LocalDate Today() { return DateOf(UtcNow()); }

}  // namespace tez::Calendar
