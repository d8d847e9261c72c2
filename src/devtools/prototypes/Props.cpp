/*
 * Places the texts, pictures, panels and tap spots of a prototype. The text and picture helpers
 * get a positioned object from Add and give it a look through Dress, which numbers the parts in
 * the order they come. A button combines a panel, a caption and a spot. Clear destroys the group's
 * child objects, so callers must not rely on pieces they kept from before it.
 */
#include "devtools/prototypes/Props.h"

namespace tez::prototypes {
namespace {

constexpr float kGap = 0.16f;
constexpr Bounds kButtonRow{{-3.2f, -3.9f}, {3.2f, -2.9f}};

}  // namespace

std::vector<Vec2> Places(Bounds area, int cols, int rows) {
  const Vec2 cell{area.Size().x / cols, area.Size().y / rows};
  std::vector<Vec2> places;
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) {
      // Rows count down from the top edge. Three columns between -3 and 3 have their centres at
      // -2, 0 and 2.
      places.push_back({area.min.x + (col + 0.5f) * cell.x, area.max.y - (row + 0.5f) * cell.y});
    }
  }
  return places;
}

std::vector<Bounds> Columns(Bounds area, int count) {
  // The last column has no gap after it, so one is added before dividing. A width of 6.4 with 2
  // columns gives a pitch of 3.28 and columns 3.12 wide, which with the gap make 6.4 again.
  const float pitch = (area.Size().x + kGap) / count;
  std::vector<Bounds> columns;
  for (int i = 0; i < count; ++i) {
    const float left = area.min.x + i * pitch;
    columns.push_back({{left, area.min.y}, {left + pitch - kGap, area.max.y}});
  }
  return columns;
}

SceneObject& Props::Add(Vec2 position) {
  SceneObject& object = Object().AddChild("Prop");
  object.position = position;
  return object;
}

Label& Props::AddText(std::string text, Vec2 position, float fontSize) {
  return Dress<Label>(Add(position), kSlate, std::move(text), fontSize);
}

Label& Props::AddHeadline(std::string text) {
  Label& headline = AddText(std::move(text), {0, 3.6f});
  headline.maxWidth = 6.4f;
  return headline;
}

Sprite& Props::AddPicture(std::string image, Vec2 position, Vec2 size, Color color) {
  return Dress<Sprite>(Add(position), color, std::move(image), size);
}

TezGamePiece& Props::AddSpot(Bounds area) {
  auto& spot = Add(area.Center()).Add<TezGamePiece>();
  spot.collider->boxSize = area.Size();
  return spot;
}

TezGamePiece& Props::AddTile(Bounds area) {
  AddPanel(area);
  return AddSpot(area);
}

Pieces Props::AddButtons(std::span<const std::string> captions) {
  Pieces buttons;
  for (const Bounds& area : Columns(kButtonRow, static_cast<int>(captions.size()))) {
    AddPanel(area, kSlate);
    // The number of buttons made so far is the index of the current caption. The result therefore
    // keeps the order of the captions, and callers can pick a button by its index.
    Label& caption = AddText(captions[buttons.size()], area.Center(), 0.42f);
    caption.color = kWhite;
    caption.maxWidth = area.Size().x - 2 * kGap;
    buttons.push_back(&AddSpot(area));
  }
  return buttons;
}

Pieces Props::AddYesAndNo() { return AddButtons(std::array<std::string, 2>{"Yes", "No"}); }

void Props::Clear() {
  for (SceneObject* prop : Object().Children()) prop->Destroy();
}

}  // namespace tez::prototypes
