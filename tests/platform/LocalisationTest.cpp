#include "platform/device/Localisation.h"

#include <gmock/gmock.h>

#include <set>

#include "support/Sandbox.h"

namespace tez {
namespace {

std::set<std::string_view> Placeholders(std::string_view text) {
  std::set<std::string_view> found;
  for (auto at = text.find("{["); at != std::string_view::npos; at = text.find("{[", at + 1)) {
    found.insert(text.substr(at, text.find("]}", at) - at));
  }
  // Only some languages put an article before a name.
  found.erase("{[ARTICLE");
  return found;
}

TEST(LocalisationTest, EveryLanguageHasEveryTermWithTheSamePlaceholders) {
  const Sandbox sandbox;
  ASSERT_FALSE(Localisation::Terms().empty());
  for (const std::string& term : Localisation::Terms()) {
    const std::string_view english = Localisation::ExactText(term, Localisation::Languages().front());
    for (const Language& language : Localisation::Languages()) {
      const std::string_view text = Localisation::ExactText(term, language);
      EXPECT_FALSE(text.empty()) << term << " in " << language.code;
      EXPECT_EQ(Placeholders(text), Placeholders(english)) << term << " in " << language.code;
    }
  }
  EXPECT_THAT(sandbox.log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace tez
