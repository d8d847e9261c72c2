/*
 * Binds a scene view and its widgets to whichever alert is current, holding no alert itself.
 */
#pragma once

#include "platform/ui/Alert.h"
#include "platform/ui/SceneView.h"
#include "platform/ui/Widgets.h"

namespace tez {

// Shows the current alert, above every scene.
class AlertDialog final : public Lifetime {
 public:
  AlertDialog();

 private:
  void Refresh() const;

  // Must stay ahead of the widgets, which are constructed from it.
  SceneView view{*this, "AlertDialog"};
  TextWidget title{view, "alertTitle"};
  TextWidget message{view, "alertMessage"};
  ButtonWidget positive{view, "alertPositive"};
  ButtonWidget negative{view, "alertNegative"};
};

}  // namespace tez
