#pragma once

#include <chrono>
#include <string_view>

#include "platform/scene/Clock.h"

namespace tez {

// What a wall clock shows, and a day of the calendar beside it.
using LocalTime = std::chrono::local_time<Ticks>;
using LocalDate = std::chrono::local_days;

// The player's time zone.
namespace Calendar {

// An IANA name, as "Europe/Paris", in place of the device's zone. False, changing nothing, for an unknown one.
bool SetTimeZone(std::string_view name);

LocalTime ToLocal(UtcTime time);
// A reading that occurs twice is the earlier instant; one that the clocks skip is read as if they had not changed yet.
UtcTime ToUtc(LocalTime time);

LocalDate DateOf(UtcTime time);
LocalDate Today();

}  // namespace Calendar
}  // namespace tez
