#pragma once

namespace tez {

// Throws, with one line for the player, when the window could be shown on no display: Qt would abort instead. Display
// servers are tried as Qt tries them; a plug-in without a display server (such as offscreen) always passes.
void RequireDisplay();

}  // namespace tez
