#pragma once

namespace tez {

// Throws, with one line for the player, when the window could be shown on no display: Qt would abort instead, or wait
// for ever on a display server that takes the connection but does not answer. Display servers are tried as Qt tries
// them, each for kProbePatience at most; where one before did not answer, Qt is told to take the first that did. A
// plug-in without a display server (such as offscreen) always passes. Before any thread of the program's own starts:
// it sets the environment.
void RequireDisplay();

}  // namespace tez
