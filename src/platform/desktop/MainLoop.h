#pragma once

#include <span>
#include <string_view>

namespace tez {

class Engine;

// Opens the window and runs the engine in it until the player quits. Returns the program's exit code. Needs a
// QGuiApplication. The scene files that the first picture loads, when given, are read on the QML loader's thread once
// the window is made, while this thread runs the start-up's frames.
int RunMainLoop(Engine& engine, std::span<const std::string_view> firstFiles = {});

}  // namespace tez
