/*
 * Binds the static ShowScenes to both ways out of a test scene. A deriving class can bind it to
 * actions of its own, as TestDisplay does with "quit".
 */
#include "devtools/testing/ToolScene.h"

#include "platform/scene/Engine.h"
#include "platform/ui/Application.h"

namespace tez {

ToolScene::ToolScene(std::string_view file) : view(*this, file) {
  view.On("showScenes", ShowScenes);
  Application::Instance().backPressed.Connect(*this, ShowScenes);
}

void ToolScene::ShowScenes() { Engine::Current().LoadScene("LoadExamples"); }

}  // namespace tez
