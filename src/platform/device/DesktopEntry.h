#pragma once

namespace tez {

// The name of the installed desktop entry and of the installed icon, as cmake/Install.cmake names them. Notifications
// and Wayland windows carry it so that the desktop shows them as the game's.
inline constexpr const char* kDesktopId = "org.tezmind.Tezmind";

}  // namespace tez
