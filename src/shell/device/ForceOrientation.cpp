/*
 * At the start, judges whether the device is a tablet and sets the allowed rotations from that:
 * both portrait ways in either case, the landscape ways for a tablet. The judgement rests on four
 * signs, of which one is enough.
 */
#include "shell/device/ForceOrientation.h"

#include <algorithm>
#include <cmath>

#include "core/CustomDebug.h"
#include "platform/device/Device.h"
#include "platform/device/TextServices.h"

namespace tez {
namespace {

constexpr float kTabletInches = 7;
// Fragments of model names, in lower case.
constexpr std::string_view kTabModels[] = {"sm-t",    "gt-810",  "asus-1b", "asus-2b", "0p82100", "lguk750", "lgv498",
                                           "z580c",   "z580ca",  "z170cg",  "z170c",   "z300cl",  "zd300cl", "z300c",
                                           "zd300c",  "z300cg",  "zd300cg", "z370c",   "z370cg",  "z370kl",  "z380kl",
                                           "z380knl", "z380c",   "z380cx",  "z380m",   "z300m",   "z300cng", "z300cnl",
                                           "z500m",   "zt581kl", "zt500kl", "z500kl",  "z301ml",  "z301mfl"};

bool HasTabletModel(std::string_view name) {
  // The fragments are in lower case and the search minds case, so the name is lowered first. A
  // match anywhere in it counts.
  const std::string model = TextServices::ToLower(name);
  return std::ranges::any_of(kTabModels, [&](std::string_view part) { return model.find(part) != std::string::npos; });
}

bool IsNaturallyLandscape(const Device& device) {
  // A quarter turn swaps the two orientations, so a device turned by 90 degrees that now reads
  // portrait is landscape at rest.
  const bool onItsSide = device.rotation == Device::Rotation::By90 || device.rotation == Device::Rotation::By270;
  return device.orientation == (onItsSide ? Device::Orientation::Portrait : Device::Orientation::Landscape);
}

}  // namespace

bool ForceOrientation::IsTablet() {
  const Device& device = Device::Instance();
  const auto [width, height] = device.screenSize;
  const float aspect = width / height;
  // The diagonal is compared in pixels: at 320 dpi seven inches are 2240, which a screen of 1600
  // by 2560, about 3019 across, passes. Its aspect of 0.625 would not have counted.
  const std::pair<std::string_view, bool> signs[] = {
      {"Diagonal Size", std::hypot(width, height) >= kTabletInches * device.dpi},
      {"String", HasTabletModel(device.model)},
      {"Aspect Ratio", aspect >= 0.75f && aspect <= 1.34f},
      {"Default Orientation", IsNaturallyLandscape(device)},
  };
  bool isTablet = false;
  // The loop runs on after a hit, so that the log names each sign that applied.
  for (const auto& [name, shown] : signs) {
    if (shown) CustomDebug::Log("Android Device: Tablet detected via {}", name);
    isTablet |= shown;
  }
  return isTablet;
}

void ForceOrientation::Start() {
  Device& device = Device::Instance();
  CustomDebug::Log("Device Model: {}", device.model);
  const bool isTablet = IsTablet();
  device.autoRotation = {
      .portrait = true, .portraitUpsideDown = true, .landscapeLeft = isTablet, .landscapeRight = isTablet};
}

}  // namespace tez
