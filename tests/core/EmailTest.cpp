/*
 * Checks the email validator against accepted and refused texts, then at its length limits and on
 * very long input.
 */
#include "core/Email.h"

#include <gtest/gtest.h>

#include <string>

namespace tez {
namespace {

TEST(EmailTest, TellsAddressesFromOtherTexts) {
  for (const char* text :
       {"a.b@example.com", "A.B@EXAMPLE.COM", "a@b.co", "a+tag#1@my_host-.example.org", "zoéa@b.co",
        R"("a b"@example.com)", R"("a@b"@example.com)", "a@[10.0.0.1]", "a@bücher.example", "a@b.abcdefghijklmnopq"}) {
    EXPECT_TRUE(IsEmailValid(text)) << text;
  }
  // Near misses of the accepted texts: a plus sign needs something after it, a final newline
  // counts, and the last label may have 17 letters but not 18 or just one.
  for (const char* text : {"", "a", "a@", "@b.co", "a..b@example.com", ".a@example.com", "a.@example.com", "a+@b.co",
                           "a@example.c", "a@example", "a@@example.com", "a b@example.com", "a@b..co", "a@-b.co",
                           "a@b.co\n", "a@[10.0.1]", "a@b.abcdefghijklmnopqr", "a@b\uFFFD.co", R"(""@b.co)"}) {
    EXPECT_FALSE(IsEmailValid(text)) << text;
  }
  EXPECT_TRUE(IsEmailValid("a@" + std::string(63, 'b') + ".co"));
  EXPECT_FALSE(IsEmailValid("a@" + std::string(64, 'b') + ".co"));
}

TEST(EmailTest, LongTextsGetTheirAnswer) {
  std::string labels;
  // Gives 242 characters of short labels, so the bad ending is met only after a long valid run.
  for (int i = 0; i < 22; ++i) labels += "aaaaaaaaaa.";
  EXPECT_TRUE(IsEmailValid("a@" + labels + "com"));
  EXPECT_FALSE(IsEmailValid("a@" + labels + "!"));
  EXPECT_TRUE(IsEmailValid(std::string(200'000, 'a') + "@b.co"));
}

}  // namespace
}  // namespace tez
