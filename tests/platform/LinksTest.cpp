/*
 * Tests which addresses get through to be opened and in what form, by comparing the collected URLs
 * with exact expected strings.
 */
#include <gmock/gmock.h>

#include "platform/device/Links.h"
#include "support/OpenedLinks.h"
#include "support/Sandbox.h"

namespace tez {
namespace {

struct LinksTest : testing::Test, Sandbox {
  OpenedLinks opened;
};

TEST_F(LinksTest, OpensOnlyWebAddresses) {
  for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "smb://host/share", "mailto:a@b.example",
                          "--help", "/bin/sh", "host.example", "http:", "https:///path", "http://a b/"}) {
    EXPECT_FALSE(Links::Instance().OpenWeb(url)) << url;
  }
  EXPECT_TRUE(Links::Instance().OpenWeb("HTTPS://host.example/a b?c=`d`"));
  // An escape already present stays as it is: %2F becomes neither a slash nor %252F.
  EXPECT_TRUE(Links::Instance().OpenWeb("http://127.0.0.1:8000/?to=a%2Fb"));
  EXPECT_THAT(opened.urls,
              testing::ElementsAre("https://host.example/a%20b?c=%60d%60", "http://127.0.0.1:8000/?to=a%2Fb"));
}

TEST_F(LinksTest, NoPartOfAMailCanAddAField) {
  // The separators inside each argument are escaped, so "?cc=c" remains part of the address and
  // "&attach=x" part of the body. The plus becomes %2B, as a bare one may be read as a space.
  Links::Instance().ComposeMail("a@b.example?cc=c", "1 + 1", "é\n&attach=x");
  EXPECT_THAT(opened.urls,
              testing::ElementsAre("mailto:a@b.example%3Fcc%3Dc?subject=1%20%2B%201&body=%C3%A9%0A%26attach%3Dx"));
}

}  // namespace
}  // namespace tez
