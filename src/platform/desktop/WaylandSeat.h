#pragma once

namespace tez {

// Qt's Wayland text input dereferences the compositor's input seat, and crashes while the first text is laid out when
// there is none (as under a headless compositor). Without a seat this chooses the plain compose input instead, in the
// environment: call it before any thread starts. The compositor has kProbePatience to answer.
void AvoidTextInputWithoutSeat();

}  // namespace tez
