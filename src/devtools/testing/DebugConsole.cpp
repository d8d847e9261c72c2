#include "devtools/testing/DebugOptions.h"
#include "devtools/testing/LogHistory.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Application.h"
#include "shell/panels/LazyPanel.h"

namespace tez {
namespace {

// The log and the options, in two tabs.
class ConsolePanel final : public TezPanel {
 public:
  ConsolePanel(const Widget& slot, LogHistory& history) : TezPanel(slot, "DebugConsolePanel"), history(history) {}

 private:
  void Awake() override {
    view.On("showTab", [this](int tab) { ShowTab(tab == 1); });
    Engine::Current().frameEnded.Connect(*this, [this] { RefreshLog(); });
  }

  void OnShow() override { ShowTab(options.IsVisible()); }

  void ShowTab(bool showsOptions) {
    view.Set("showsOptions", showsOptions);
    showsOptions ? options->Show() : options.Hide();
  }

  void RefreshLog() {
    if (!logList.IsVisible()) return;
    auto lines = history.LinesIfChanged();
    if (!lines) return;
    const int count = static_cast<int>(lines->size());
    logList.SetRows(count, [lines = std::move(*lines)](int index) {
      const auto& [level, text] = lines.at(index);
      return Row{{"text", text}, {"isWarning", level == LogLevel::Warning}, {"isError", level >= LogLevel::Error}};
    });
  }

  LogHistory& history;
  ListWidget logList{view, "log"};
  LazyPanel<DebugOptions> options{*this, {view, "optionsSlot"}};
};

// Lies over every scene for the rest of the run. While it is closed, all there is of it is a dot in a corner.
class DebugConsole final : public Component {
  void Awake() override {
    view.On("toggleConsole", [this] { panel.IsVisible() ? panel.Hide() : panel->Show(); });
    Application::Instance().takesBackFirst = [self = Weak(*this)] {
      if (!self || !self->panel.IsVisible()) return false;
      self->panel.Hide();
      return true;
    };
  }

  LogHistory history;
  SceneView view{*this, "DebugConsole"};
  LazyPanel<ConsolePanel> panel{*this, {view, "panelSlot"}, std::ref(history)};
};

const Template kTemplate("DebugConsole", [](SceneObject& object) {
  if (Engine::Current().Root().FindAll<DebugConsole>().empty()) object.Add<DebugConsole>();
});

}  // namespace
}  // namespace tez
