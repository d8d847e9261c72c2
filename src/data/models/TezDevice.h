#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace tez {

// Which device this is, to the documents that several devices change. A sign-out forgets it with the rest.
std::string ThisDevice();

// How many versions of a document one device has sent to the account. Each send raises it, so a document that holds a
// device's number, or a higher one, holds what that device sent then.
struct TezDeviceSends {
  std::string device;
  int sends = 0;

  bool operator==(const TezDeviceSends&) const = default;

  static void Members(auto& self, auto&& member) {
    member("device", self.device);
    member("sends", self.sends);
  }
};

using TezSends = std::vector<TezDeviceSends>;

// 0 for a device that has sent none.
int SendsOf(const TezSends& sends, const std::string& device);
// Raises this device's number, for a version about to be sent.
void CountSend(TezSends& sends);

// Each device's entry of both lists, the higher where both hold one, in the order of the devices.
template <class Entry, class... Count>
std::vector<Entry> HighestOfEach(std::vector<Entry> entries, const std::vector<Entry>& more, Count Entry::*... counts) {
  for (const Entry& entry : more) {
    const auto same = std::ranges::find(entries, entry.device, &Entry::device);
    if (same == entries.end()) {
      entries.push_back(entry);
    } else {
      (((*same).*counts = std::max((*same).*counts, entry.*counts)), ...);
    }
  }
  std::ranges::sort(entries, {}, &Entry::device);
  return entries;
}

}  // namespace tez
