/*
 * Drives a scene's widgets as a player would, through pointer, keyboard and back key, and checks
 * what reaches the component that owns the view. Actions are noted in order in one list of
 * strings, which several tests compare with the expected sequence. Others cover drawing, touches
 * in the world and a view destroyed during its own action.
 */
#include "platform/ui/SceneView.h"

#include <gmock/gmock.h>

#include "platform/scene/Touch.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Application.h"
#include "platform/ui/Widgets.h"
#include "support/UiTest.h"

namespace tez {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using Key = OffscreenWindow::Key;

constexpr Color kRed = Color::Rgb(255, 0, 0);

struct Gallery : Component {
  // Binds the action so that each run adds its name and argument to heard: "sound" with 0 becomes
  // "sound0". The name is captured by value because the handler outlives this call.
  void Record(const std::string& action) {
    view.On(action, [this, action](int argument) { heard.push_back(action + std::to_string(argument)); });
  }

  SceneView view{*this, "Gallery"};
  std::vector<std::string> heard;
};

struct SceneViewTest : UiTest {
  Gallery& gallery = Spawn<Gallery>();
  const SceneView& view = gallery.view;
};

TEST_F(SceneViewTest, AWrongNameOrKindFailsAtOnceAndSaysWhich) {
  EXPECT_THAT([&] { Widget(view, "nobody"); }, ThrowsMessage<std::runtime_error>(HasSubstr("nobody")));
  // "sound" does exist, but as a toggle, so asking for a field must fail too.
  EXPECT_THAT([&] { FieldWidget(view, "sound"); }, ThrowsMessage<std::runtime_error>(HasSubstr("sound")));
  EXPECT_THAT([&] { SceneView(gallery, "Nowhere"); }, ThrowsMessage<std::runtime_error>(HasSubstr("Nowhere")));
}

TEST_F(SceneViewTest, ControlsRunTheirActionsByPointerAndKeyboard) {
  for (const char* action : {"submit", "sound"}) gallery.Record(action);
  // With submit and sound bound, what remains must be non-empty and concern only "close";
  // otherwise Each would pass on an empty list.
  EXPECT_THAT(ui->UnboundControls(), testing::AllOf(testing::Not(IsEmpty()), testing::Each(HasSubstr("close"))));
  gallery.Record("close");
  EXPECT_THAT(ui->UnboundControls(), IsEmpty());

  // Setting the toggle from code adds nothing to heard. The click then turns it off, hence
  // "sound0".
  ToggleWidget(view, "sound").SetOn(true);
  Click("sound");
  ui->Type("name", "Zoé");
  // The two Enters together yield a single "submit0"; after the Tab, Enter turns the toggle back
  // on, giving "sound1".
  ui->Press(Key::Enter);
  ui->Press(Key::Enter);
  ui->Press(Key::Tab);
  ui->Press(Key::Enter);
  EXPECT_EQ(FieldWidget(view, "name").Text(), "Zoé");
  EXPECT_THAT(gallery.heard, ElementsAre("sound0", "submit0", "sound1"));
}

TEST_F(SceneViewTest, AListAsksOnlyForRowsInViewAndKeepsItsPlaceWhenRefilled) {
  gallery.Record("choose");
  const ListWidget list(view, "list");
  int furthest = 0;
  const auto rows = [&](std::string prefix) {
    // The returned function outlives the outer call, so it holds its own prefix, while furthest is
    // shared by reference to track the highest row asked for.
    return [&furthest, prefix](int index) {
      furthest = std::max(furthest, index);
      return Row{{"title", prefix + std::to_string(index)}, {"color", kRed}};
    };
  };
  list.SetRows(500, rows("old"));
  Click("entry", 1);
  EXPECT_THAT(gallery.heard, ElementsAre("choose1"));
  EXPECT_LT(furthest, 10);

  ui->Scroll("list", 20);
  const std::string before = ui->Text("entry");
  EXPECT_NE(before, "old0");
  list.SetRows(500, rows("new"));
  // Both prefixes have three letters, so substr(3) leaves the row number: "old7" must become
  // "new7", at the same scroll position.
  EXPECT_EQ(ui->Text("entry"), "new" + before.substr(3));
  list.ScrollToTop();
  EXPECT_EQ(ui->Text("entry"), "new0");

  PageWidget(view, "page").SetHtml("<b>Rich</b> text with <a href='x'>a link</a>");
  PictureWidget(view, "picture")
      .Draw({{.content = "Sprite_Shape_Star", .size = {1, 1}, .color = kRed},
             {.kind = DrawItem::Kind::Label, .content = "12", .size = {0, 0.3f}}},
            Bounds::Around({}, {1, 1}));
  Shot("gallery");
}

TEST_F(SceneViewTest, AnAlertKeepsPointerKeyboardAndBackKeyToItself) {
  gallery.Record("submit");
  Application::Instance().backPressed.Connect(gallery, [&] { gallery.heard.emplace_back("back"); });
  // Three alerts are requested at once and answered one at a time, each by a different route.
  const auto ask = [&] {
    Alerts::Instance().Show({.title = "Leave?",
                             .message = "Your progress is saved.",
                             .positive = {"Yes", [&] { gallery.heard.emplace_back("yes"); }},
                             .negative = Alert::Button{"No"},
                             .dismissed = [&] { gallery.heard.emplace_back("closed"); }});
  };
  ui->Type("password", "secret");
  ask();
  ask();
  ask();
  Shot("alert");
  // Past the first moments, in which an alert that came up by itself passes over the keys.
  RunFor(0.4);
  // Adds nothing to heard, as the alert is in front.
  Click("close");
  // Return takes the positive button, which has the focus; Tab moves to the negative one.
  ui->Press(Key::Enter);
  Step();
  ui->Press(Key::Tab);
  ui->Press(Key::Space);
  // The first alert gave "yes" and then "closed", the second "closed" through its negative button.
  // This back press closes the third, and the next one, with no alert left, reaches the gallery as
  // "back".
  PressBack();
  PressBack();
  EXPECT_THAT(gallery.heard, ElementsAre("yes", "closed", "closed", "closed", "back"));
}

TEST_F(SceneViewTest, TheWorldIsDrawnAndTouchedWhereTheCameraPutsIt) {
  StageWidget(view, "stage").Frame(Bounds::Around({}, {4, 4}));
  auto& sprite = Spawn<Sprite>("Sprite_Shape_Circle");
  sprite.color = kRed;
  sprite.Object().position = {1, 1};
  Vec2 touched;
  Touch::Instance().rawPressed.Connect(gallery, [&](const TouchStart& touch) { touched = touch.position; });

  // Portrait, landscape and a very tall window, with the camera moving 0.2 further each time, so
  // that a mapping kept from the previous pass would show.
  for (const auto& [width, height] : {std::pair(540, 960), {1200, 700}, {400, 1000}}) {
    ui->Resize(width, height);
    engine->cameraPosition.x += 0.2f;
    const Vec2 from = sprite.Object().position;
    EXPECT_EQ(ui->ColorAt(from), kRed);
    // The sprite swaps between (1, 1) and (-1, -1), which proves that the red follows it and isn't
    // left over at the old place.
    sprite.Object().position = -from;
    EXPECT_EQ(ui->ColorAt(-from), kRed);
    EXPECT_NE(ui->ColorAt(from), kRed);
    // The sprite has just left this point, so the touch has to be reported from the position
    // alone.
    ui->ClickWorld(from);
    EXPECT_LT(Distance(touched, from), 0.03);
    EXPECT_NEAR(ui->WorldBoundsOf("stage").Center().x, engine->cameraPosition.x, 0.01);
  }
}

TEST_F(SceneViewTest, WidgetsShieldTheWorldUnlessToldNotTo) {
  gallery.Record("submit");
  int presses = 0;
  Touch::Instance().rawPressed.Connect(gallery, [&](const TouchStart&) { ++presses; });
  Click("submit");
  // The button's action still runs; only the world's touch is held back.
  EXPECT_EQ(presses, 0);

  Touch::Instance().blockedByWidgets = false;
  Click("submit");
  Click("stage");
  EXPECT_EQ(presses, 2);
  // Two clicks on submit, one before and one after the switch; both presses counted above came
  // after it.
  EXPECT_EQ(gallery.heard.size(), 2);
}

TEST_F(SceneViewTest, AViewMayGoFromInsideItsOwnActionWithATweenRunning) {
  // A second view of the same scene, held by pointer so that its own handler can destroy it while
  // still running.
  auto second = std::make_unique<SceneView>(gallery, "Gallery");
  const Widget submit(*second, "submit");
  second->On("submit", [&] { second.reset(); });
  const Tween tween = Play(FadeTo(submit, 0, 1).Eased(Ease::Linear));
  RunFor(0.5);
  // Linear easing puts the opacity half way after half of the one second.
  EXPECT_NEAR(submit.GetNumber("opacity"), 0.5, 0.02);

  Click("submit");
  // Runs past the tween's natural end, when its target is already gone. The widget handle must
  // also tolerate a call after its view's destruction.
  RunFor(1);
  submit.SetVisible(true);
  EXPECT_EQ(second, nullptr);
  EXPECT_FALSE(tween.IsPlaying());
  // Only the gallery's own submit is left.
  EXPECT_EQ(ui->Count("submit"), 1);
}

}  // namespace
}  // namespace tez
