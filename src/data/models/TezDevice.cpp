/*
 * Keeps a count of sends for each device, under a random id that is made on first use and stays in
 * the preferences.
 */
#include "data/models/TezDevice.h"

#include "core/Counter.h"
#include "platform/device/Preferences.h"
#include "service/Crypto.h"

namespace tez {

std::string ThisDevice() {
  static constexpr char kKey[] = "kTezDeviceId";
  Preferences& store = Preferences::Instance();
  if (store.GetString(kKey).empty()) store.SetString(kKey, Crypto::RandomHex(16));
  return store.GetString(kKey);
}

int SendsOf(const TezSends& sends, const std::string& device) {
  const auto entry = std::ranges::find(sends, device, &TezDeviceSends::device);
  return entry == sends.end() ? 0 : entry->sends;
}

void CountSend(TezSends& sends) {
  const std::string device = ThisDevice();
  auto own = std::ranges::find(sends, device, &TezDeviceSends::device);
  // insert returns the position of the new entry, so own is valid for the count below in both
  // cases.
  if (own == sends.end()) own = sends.insert(sends.end(), {.device = device});
  CountUp(own->sends);
}

}  // namespace tez
