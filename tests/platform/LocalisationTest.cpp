#include "platform/device/Localisation.h"

#include <gmock/gmock.h>

#include <algorithm>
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

const Language& Speaking(std::string_view code) {
  return *std::ranges::find(Localisation::Languages(), code, &Language::code);
}

// As "Prêt ?" and "ceci : cela": French sets off its high punctuation with a space that never breaks.
TEST(LocalisationTest, FrenchPutsANoBreakSpaceBeforeEveryColonSemicolonQuestionAndExclamationMark) {
  const Sandbox sandbox;
  int marks = 0;
  for (const std::string& term : Localisation::Terms()) {
    const std::string_view text = Localisation::ExactText(term, Speaking("fr"));
    for (std::size_t at = text.find_first_of(":;?!"); at != std::string_view::npos;
         at = text.find_first_of(":;?!", at + 1)) {
      if (text.substr(at, 3) == "://") continue;
      const std::string_view before = text.substr(0, at);
      EXPECT_TRUE(before.ends_with("\u00a0") || before.ends_with("\u202f")) << term << ": " << text;
      ++marks;
    }
  }
  EXPECT_GT(marks, 60);
}

// "Elimina las estrellas de color rojo", as Portuguese and Italian say it, and not "the objects that are ...".
TEST(LocalisationTest, SpanishPutsAnArticleBeforeANameWherePortugueseAndItalianDo) {
  const Sandbox sandbox;
  int named = 0;
  for (const std::string& term : Localisation::Terms()) {
    const auto hasArticle = [&](std::string_view code) {
      return Localisation::ExactText(term, Speaking(code)).find("{[ARTICLE]}{[NAME]}") != std::string_view::npos;
    };
    if (!hasArticle("pt-BR") || !hasArticle("it")) continue;
    EXPECT_TRUE(hasArticle("es-MX")) << term << ": " << Localisation::ExactText(term, Speaking("es-MX"));
    ++named;
  }
  EXPECT_EQ(named, 4);
}

}  // namespace
}  // namespace tez
