#include <gmock/gmock.h>

#include "devtools/prototypes/TezPrototypeLogicController.h"

namespace tez {
namespace {

TEST(PrototypeLoopTest, EachSpeedBandEndsJustBeforeItsLimit) {
  const std::pair<double, int> cases[] = {{0, 250}, {0.249, 250}, {0.25, 200}, {0.6, 150}, {2.999, 20}, {3, 10}};
  for (const auto& [seconds, band] : cases) {
    EXPECT_EQ(prototypes::TezPrototypeLogicController::SpeedBand(seconds), band) << seconds;
  }
}

}  // namespace
}  // namespace tez
