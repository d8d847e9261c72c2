#pragma once

namespace tez {

class Engine;

// Opens the window and runs the engine in it until the player quits. Returns the program's exit code. Needs a
// QGuiApplication.
int RunMainLoop(Engine& engine);

}  // namespace tez
