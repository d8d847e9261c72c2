#include "core/CompressedText.h"

#include <gtest/gtest.h>

#include "platform/device/TextServices.h"

namespace tez {
namespace {

TEST(CompressedTextTest, IsTheBase64OfARawBlock) {
  EXPECT_EQ(Compress("abc"), "AmFiYw==");
  EXPECT_EQ(Compress(""), "");
  EXPECT_EQ(Decompress("AmH/Yw=="), "a\uFFFDc");

  std::string noise;
  for (unsigned state = 1; noise.size() < 5000; state = state * 1103515245 + 12345)
    noise += char('!' + (state >> 16) % 90);
  for (const std::string& text : {std::string("x"), std::string("Zoé 🧠"), std::string(300'000, 'a'), noise}) {
    EXPECT_TRUE(Decompress(Compress(text)) == text) << text.size();
  }
}

TEST(CompressedTextTest, WhatIsMalformedOrHugeIsUnreadable) {
  // Then a run past the end of the block, and a reference to before its start.
  for (const char* text : {"", "{\"a\":1}", "AmFi*w==", "BWFi", "IAU="})
    EXPECT_EQ(Decompress(text), std::nullopt) << text;

  // One byte, then references that each repeat it 264 times.
  std::string bomb("\0a", 2);
  for (std::size_t size = 1; size <= kMaxDecompressedBytes; size += 264) bomb.append("\xE0\xFF\0", 3);
  EXPECT_EQ(Decompress(TextServices::ToBase64(bomb.substr(0, 8))), std::string(529, 'a'));
  EXPECT_FALSE(Decompress(TextServices::ToBase64(bomb)).has_value());
}

}  // namespace
}  // namespace tez
