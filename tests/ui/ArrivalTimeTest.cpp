/*
 * Checks that ArrivalTime dates a wrapping millisecond stamp against the current time, going back
 * only for a recent one.
 */
#include "platform/qt/ArrivalTime.h"

#include <gtest/gtest.h>

namespace tez {
namespace {

using namespace std::chrono;

TEST(ArrivalTimeTest, OnlyARecentStampDatesAPressBack) {
  constexpr milliseconds kWrap(1LL << 32);
  const struct {
    const char* what;
    microseconds now;
    std::uint64_t stamp;
    // A stamp counts as the middle of its millisecond: 5000 means 5000.5 ms, so at 5007 ms the
    // press is 6.5 ms old.
    microseconds age;
  } cases[] = {
      {"waited for a frame", 5007ms, 5000, 6500us},
      {"never later than now", 5000200us, 5000, 0us},
      {"across the wrap of the stamps", kWrap + 2ms, 0xffffffff, 2500us},
      {"long after the wrap", 3 * kWrap + 5007ms, 5000, 6500us},
      {"from a clock that is ahead", 5000ms, 5002, 0us},
      {"from a clock that is behind", 5000ms, 4000, 0us},
  };
  for (const auto& [what, sinceBoot, stamp, age] : cases) {
    const steady_clock::time_point now(sinceBoot);
    EXPECT_EQ(now - ArrivalTime(stamp, now), age) << what;
  }
}

}  // namespace
}  // namespace tez
