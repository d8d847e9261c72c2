#include "platform/device/Localisation.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <regex>
#include <set>

#include "platform/device/Resources.h"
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

// Wherever a number stands before a noun, the texts come in the forms that the languages tell apart.
TEST(LocalisationTest, APluralTermHasEveryFormAndEachLanguageChoosesItsOwnForANumber) {
  const Sandbox sandbox;
  std::set<std::string> plurals;
  for (const std::string& term : Localisation::Terms()) {
    for (const std::string_view form : {"/one", "/other"}) {
      if (term.ends_with(form)) plurals.insert(term.substr(0, term.size() - form.size()));
    }
  }
  EXPECT_THAT(plurals, testing::IsSupersetOf({"menu/streak", "statistics/lastscores", "statistics/zeroscores"}));
  for (const std::string& term : plurals) {
    for (const char* form : {"/one", "/other"}) {
      EXPECT_FALSE(Localisation::ExactText(term + form, Speaking("en")).empty()) << term << form;
    }
  }
  const std::vector<std::pair<std::string_view, std::vector<long long>>> singular = {
      {"en", {1}}, {"fr", {0, 1}}, {"pt-BR", {0, 1}}, {"es-MX", {1}}, {"it", {1}}};
  for (const auto& [code, counts] : singular) {
    ASSERT_TRUE(Localisation::SetLanguage(code));
    for (const long long count : {0LL, 1LL, 2LL, 11LL, 21LL, 100LL}) {
      const bool isSingular = std::ranges::find(counts, count) != counts.end();
      EXPECT_EQ(Localisation::PluralTerm("menu/streak", count), isSingular ? "menu/streak/one" : "menu/streak/other")
          << count << " in " << code;
    }
  }
  Localisation::SetLanguage("en");
}

// As "Prêt ?" and "ceci : cela": French sets off its high punctuation with a space that never breaks, in the texts and
// in the pages alike.
TEST(LocalisationTest, FrenchPutsANoBreakSpaceBeforeEveryColonSemicolonQuestionAndExclamationMark) {
  const Sandbox sandbox;
  std::vector<std::pair<std::string, std::string>> texts;
  for (const std::string& term : Localisation::Terms()) {
    texts.emplace_back(term, Localisation::ExactText(term, Speaking("fr")));
  }
  for (const std::string& page : Resources::List("pages")) {
    if (!page.ends_with("-fr.html")) continue;
    // What the reader sees of it: no tags, and no character references, which end with a semicolon.
    const std::string html = Resources::Read(page).value();
    texts.emplace_back(page, std::regex_replace(html, std::regex("<[^>]*>|&#?[A-Za-z0-9]+;"), ""));
  }
  int marks = 0;
  for (const auto& [name, text] : texts) {
    for (std::size_t at = text.find_first_of(":;?!"); at != std::string::npos;
         at = text.find_first_of(":;?!", at + 1)) {
      if (text.substr(at, 3) == "://") continue;
      const std::string_view before = std::string_view(text).substr(0, at);
      EXPECT_TRUE(before.ends_with("\u00a0"))
          << name << ": " << before.substr(before.size() - std::min<std::size_t>(before.size(), 40));
      ++marks;
    }
  }
  EXPECT_GT(marks, 80);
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
