/*
 * Checks that the inks of the colour words can be told apart and read on their tile. Lab turns a
 * colour into coordinates in which Distance approximates a seen difference, and that separates the
 * inks from each other. Legibility is a different measure, the contrast ratio, and decides which
 * words must be drawn with an edge.
 */
#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <span>

#include "framework/pieces/PieceStyle.h"
#include "framework/pieces/WordTile.h"
#include "framework/rules/ColorWords.h"
#include "support/Sandbox.h"

namespace tez {
namespace {

using PieceStyle::Contrast;
using PieceStyle::kLegibleContrast;

// CIE L*a*b* under daylight, where a distance of about 2 is just seen and 30 is another colour.
std::array<double, 3> Lab(Color color) {
  // Undoes the sRGB transfer curve; the matrix below holds for linear light with channels from 0
  // to 1.
  const auto linear = [](double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  const double r = linear(color.r), g = linear(color.g), b = linear(color.b);
  // Dividing x and z by the white point brings white to about 1 on all three axes, which gives
  // lightness 100 and no tint.
  const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
  const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
  const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Distance(Color a, Color b) {
  const auto [l1, a1, b1] = Lab(a);
  const auto [l2, a2, b2] = Lab(b);
  return std::hypot(l1 - l2, a1 - a2, b1 - b2);
}

TEST(ColorWordInksTest, NoTwoInksAreLookalikes) {
  for (const ColorWord& first : kColorWords) {
    for (const ColorWord& second : kColorWords) {
      if (first == second) continue;
      EXPECT_GE(Distance(first.ink, second.ink), 30) << first.name << " and " << second.name;
    }
  }
}

// Pictures need the words of a language.
struct ColorWordsTest : testing::Test, Sandbox {};

TEST_F(ColorWordsTest, EveryInkReadsOnItsTileAndOnlyWhiteAndYellowNeedAnEdge) {
  std::vector<std::string_view> edged;
  for (const ColorWord& color : kColorWords) {
    const DrawList picture = WordTile::Picture(color, color);
    // The tile's face comes first and the word last, with the edge copies between them. Two items
    // therefore mean no edge, and of five items the span below checks 1 to 3.
    const DrawItem& word = picture.back();
    ASSERT_EQ(word.color, color.ink) << color.name;
    if (Contrast(color.ink, WordTile::kFace) >= kLegibleContrast) {
      EXPECT_EQ(picture.size(), 2u) << color.name << " is edged although it reads on its own";
      continue;
    }
    edged.push_back(color.name);
    ASSERT_GT(picture.size(), 2u) << color.name << " is too pale to read without an edge";
    for (const DrawItem& edge : std::span(picture).subspan(1, picture.size() - 2)) {
      EXPECT_EQ(edge.content, word.content);
      EXPECT_GE(Contrast(edge.color, WordTile::kFace), kLegibleContrast);
      EXPECT_GE(Contrast(edge.color, color.ink), kLegibleContrast);
    }
  }
  // The tutorials of both word games say so.
  EXPECT_THAT(edged, testing::ElementsAre("WHITE", "YELLOW"));
}

TEST(ColorWordInksTest, ContrastIsMeasuredAsTheAccessibilityGuidelinesDo) {
  // Each luminance is raised by 0.05 before dividing, so white on black gives 1.05 / 0.05 = 21,
  // whichever colour comes first.
  EXPECT_FLOAT_EQ(Contrast(kBlack, kWhite), 21);
  EXPECT_FLOAT_EQ(Contrast(kWhite, kBlack), 21);
  EXPECT_FLOAT_EQ(Contrast(Color::Rgb(128, 0, 32), Color::Rgb(128, 0, 32)), 1);
  EXPECT_NEAR(Contrast(Color::Rgb(118, 118, 118), kWhite), 4.54, 0.01);
}

}  // namespace
}  // namespace tez
