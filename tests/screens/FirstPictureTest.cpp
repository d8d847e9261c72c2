#include <gmock/gmock.h>

#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QJSValue>
#include <QQuickItem>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/qt/MenuFaces.h"
#include "platform/qt/Window.h"
#include "shell/startup/MenuFiles.h"
#include "support/FirstRun.h"

namespace tez {
namespace {

using testing::ElementsAreArray;

// A face as a text of the picture shows it, and the sizes it tried when it had to shrink to fit.
struct ShownFace {
  std::string family;
  int weight;
  int shownSize;
  int givenSize;
};

void CollectFaces(const QQuickItem& item, std::vector<ShownFace>& faces) {
  if (item.inherits("QQuickText") && !item.property("text").toString().isEmpty()) {
    const QFont font = item.property("font").value<QFont>();
    const int shown = item.property("fontInfo").value<QJSValue>().property("pixelSize").toInt();
    faces.push_back({font.family().toStdString(), font.weight(), shown, font.pixelSize()});
  }
  for (const QQuickItem* child : item.childItems()) CollectFaces(*child, faces);
}

// The application's own font, which the menu's texts start from.
ShownFace ApplicationFace() {
  const QFont font = QGuiApplication::font();
  const int size = QFontInfo(font).pixelSize();
  return {font.family().toStdString(), font.weight(), size, size};
}

struct Listener : Lifetime {};

class FirstPictureTest : public UiTest {
 protected:
  // A known player's launch, up to the menu's first picture, recording the files that it makes.
  void RelaunchToMenu() {
    ReachMainMenu(*this);
    Relaunch();
    Window::Instance().loading.Connect(listener, [this](std::string_view file) { made.emplace_back(file); });
    Open("TezStartup");
    while (engine->IsStarting()) Step();
    ASSERT_TRUE(ui->IsVisible("startButton"));
    Window::Instance().loading.Disconnect(listener);
  }

  Listener listener;
  std::vector<std::string> made;
};

TEST_F(FirstPictureTest, ReadsAheadTheFilesAndFacesThatTheMenuMakes) {
  RelaunchToMenu();
  EXPECT_THAT(made, ElementsAreArray(kMenuFiles));

  ui->Render();
  std::vector<ShownFace> shown;
  CollectFaces(*Window::Instance().contentItem(), shown);
  ASSERT_GT(shown.size(), 20U);
  const auto opened = [](const ShownFace& face, int size) {
    return std::ranges::any_of(MenuFaces(), [&](const MenuFace& ahead) {
      return face.family == ahead.family && face.weight == ahead.weight && size == ahead.pixelSize;
    });
  };
  for (const ShownFace& face : shown) {
    EXPECT_TRUE(opened(face, face.shownSize)) << face.family << " " << face.weight << " " << face.shownSize;
  }
  // Each face opened ahead is shown, or one that a fitted text tried between its given size and the one it shows, or
  // the application's own.
  shown.push_back(ApplicationFace());
  for (const MenuFace& ahead : MenuFaces()) {
    EXPECT_TRUE(std::ranges::any_of(shown,
                                    [&](const ShownFace& face) {
                                      return face.family == ahead.family && face.weight == ahead.weight &&
                                             face.shownSize <= ahead.pixelSize && ahead.pixelSize <= face.givenSize;
                                    }))
        << ahead.family << " " << ahead.weight << " " << ahead.pixelSize;
  }
}

}  // namespace
}  // namespace tez
