/*
 * Compares two ways RoundedBoxPainter can draw one shape: assembled from pieces and filled as an
 * outline. Each shape is painted both ways into equal images at two pixel ratios, and the images
 * are compared byte by byte.
 */
#include "platform/qt/RoundedBox.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace tez {
namespace {

QImage Picture(double pixelRatio, const auto& paint) {
  QImage image(400, 400, QImage::Format_RGB32);
  image.setDevicePixelRatio(pixelRatio);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.translate(3, 5);
  painter.scale(0.5, 0.5);
  paint(painter);
  return image;
}

// Both images must have the same size, since a's length bounds the reads from b.
int LargestDifference(const QImage& a, const QImage& b) {
  int largest = 0;
  for (qsizetype i = 0; i < a.sizeInBytes(); ++i) largest = std::max(largest, std::abs(a.bits()[i] - b.bits()[i]));
  return largest;
}

TEST(RoundedBoxTest, ThePiecesMeetWithoutASeamAndLookLikeTheFilledOutline) {
  const QColor veil(0, 0, 255, 100);
  const RoundedBox shapes[] = {
      {{0, 0, 300, 200}, 24, 0, Qt::black},       {{10.5, 7, 301, 120.5}, 24, 3, veil, Qt::red},
      {{4, 4.5, 120, 120}, 60, 8, veil, veil},    {{1.5, 0, 300, 40}, 99, 2, Qt::transparent, Qt::black},
      {{-60, -30.5, 200, 200}, 0, 6, veil, veil},
  };
  RoundedBoxPainter boxes;
  for (const double pixelRatio : {1.0, 2.0}) {
    for (const RoundedBox& shape : shapes) {
      const QImage pieced = Picture(pixelRatio, [&](QPainter& painter) { boxes.Paint(painter, shape); });
      // What is turned, however little, is filled as an outline.
      const QImage filled = Picture(pixelRatio, [&](QPainter& painter) {
        // A millionth of a degree shifts a point 300 units out by about 0.000005 units, so the
        // path changes but the picture doesn't.
        painter.rotate(1e-6);
        boxes.Paint(painter, shape);
      });
      // The veil over white leaves red at 155; pieces overlapping would leave 94, a difference of
      // 61.
      EXPECT_LT(LargestDifference(pieced, filled), 24) << "shape " << &shape - shapes << " at " << pixelRatio;
      // Guards against two blank pictures agreeing: one veil already moves red by 100.
      EXPECT_GT(LargestDifference(pieced, Picture(pixelRatio, [](QPainter&) {})), 90);
    }
  }
}

}  // namespace
}  // namespace tez
