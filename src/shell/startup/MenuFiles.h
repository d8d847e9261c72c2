#pragma once

#include <array>
#include <string_view>

namespace tez {

// The scene files of the menu's views, which a known player sees first, in the order that they are made: the start
// reads them ahead, on the QML loader's thread.
inline constexpr std::array<std::string_view, 9> kMenuFiles = {"TezRoot",         "GameHost",          "MenuTabs",
                                                               "TrainingScreens", "ColourWordScreens", "AccountScreens",
                                                               "SettingsScreens", "AboutScreens",      "MainTab"};

}  // namespace tez
