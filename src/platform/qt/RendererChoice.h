#pragma once

#include <QString>
#include <optional>

namespace tez {

// What the choice of the scene graph's renderer rests on.
struct RenderingMachine {
  // As the player set them: QT_QUICK_BACKEND or QSG_RHI_BACKEND.
  bool playerChose = false;
  // Mesa's software OpenGL was asked for (LIBGL_ALWAYS_SOFTWARE).
  bool softwareOpenGL = false;
  // Qt's platform plug-in: "xcb", "wayland", "offscreen" ...
  QString platform;
  // A render node of a graphics device is there (/dev/dri/renderD*).
  bool renderNode = false;
  // On X11, whether the display offers direct rendering; unknown elsewhere.
  std::optional<bool> displayRendersDirectly;
};

// "software" where OpenGL could only come from the processor, where Qt's own rasteriser is faster and far lighter than
// Mesa's; nothing where the player chose or a graphics card is there.
std::optional<QString> SoftwareBackendFor(const RenderingMachine& machine);

// The machine this runs on, found without making an OpenGL context, which would load the driver. Needs a
// QGuiApplication.
RenderingMachine ThisMachine();

// Sets the renderer before the first window is made.
void ChooseRenderer();

}  // namespace tez
