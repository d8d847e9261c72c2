/*
 * Holds a fixed table of font faces and loads each of them ahead of its use, on the calling
 * thread.
 */
#include "platform/qt/MenuFaces.h"

#include <QFontMetricsF>

#include "platform/qt/Artwork.h"

namespace tez {

std::span<const MenuFace> MenuFaces() {
  // Static, so that the returned span stays valid.
  static constexpr MenuFace kFaces[] = {
      {kFontFamily, QFont::Bold, 46},          {kFontFamily, QFont::Bold, 32},
      {kFontFamily, QFont::Bold, 30},          {kFontFamily, QFont::Bold, 26},
      {kFontFamily, QFont::Bold, 25},          {kFontFamily, QFont::Bold, 22},
      {kFontFamily, QFont::Bold, 21},          {kFontFamily, QFont::Bold, 20},
      {kFontFamily, QFont::Bold, 19},          {kFontFamily, QFont::Normal, 16},
      {"Quicksand Medium", QFont::Normal, 21}, {"Quicksand Medium", QFont::Normal, 19},
  };
  return kFaces;
}

void OpenMenuFaces(const QFont& font) {
  for (const MenuFace& face : MenuFaces()) {
    QFont opened = font;
    opened.setFamily(face.family);
    opened.setWeight(face.weight);
    opened.setPixelSize(face.pixelSize);
    // Asking for a measure makes Qt load the face; a QFont by itself only describes it. The value
    // is not needed.
    [[maybe_unused]] const qreal height = QFontMetricsF(opened).height();
  }
}

}  // namespace tez
