/*
 * Holds the translated pages and the packaged news against the list of supported languages, so
 * that a missing or incomplete translation fails with its name and language. PagesByLanguage sorts
 * the page files by name and language, and Count compares their structure with the English page.
 * No wording is compared.
 */
#include <gmock/gmock.h>

#include <map>
#include <nlohmann/json.hpp>
#include <regex>

#include "core/Json.h"
#include "data/cloud/RemoteConfigModel.h"
#include "platform/device/Localisation.h"
#include "platform/device/Resources.h"
#include "platform/device/TextServices.h"
#include "service/RemoteValues.h"
#include "support/Sandbox.h"

namespace tez {
namespace {

// Counts matches that do not overlap; the empty braces stand for the iterator that marks the end.
int Count(const std::string& text, const std::string& pattern) {
  const std::regex expression(pattern);
  return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), expression), {}));
}

// The pages of assets/pages, by name and then by language code. A page without a language code in its name is English.
std::map<std::string, std::map<std::string, std::string>> PagesByLanguage() {
  std::map<std::string, std::map<std::string, std::string>> pages;
  for (const std::string& path : Resources::List("pages")) {
    // Keeps what lies between the first slash and the last dot: "pages/privacy-policy-fr.html"
    // gives "privacy-policy-fr", which the loop below splits into "privacy-policy" and "fr".
    std::string name = path.substr(path.find('/') + 1, path.rfind('.') - path.find('/') - 1);
    std::string code = "en";
    for (const Language& language : Localisation::Languages()) {
      // File names carry the code in lower case, so pt-BR is looked for as "-pt-br", but the map
      // keeps the code as the language spells it.
      const std::string suffix = "-" + TextServices::ToLower(language.code);
      if (!name.ends_with(suffix)) continue;
      code = language.code;
      name.resize(name.size() - suffix.size());
    }
    // Two files for one page and language would silently overwrite each other, such as a page
    // without a suffix and the same page with "-en".
    EXPECT_FALSE(pages[name].contains(code)) << path;
    pages[name][code] = *Resources::Read(path);
  }
  return pages;
}

struct TranslationsTest : testing::Test, Sandbox {};

TEST_F(TranslationsTest, EveryPageIsWrittenInEveryLanguageWithTheSameSections) {
  const auto pages = PagesByLanguage();
  // Without this, an empty listing would pass, as the loop would have nothing to check.
  ASSERT_THAT(pages, testing::IsSupersetOf({testing::Key("privacy-policy"), testing::Key("terms-of-service"),
                                            testing::Key("tezmind-help-google")}));
  for (const auto& [name, translations] : pages) {
    ASSERT_TRUE(translations.contains("en")) << name;
    // The pattern matches only opening tags without attributes, so a heading or paragraph given a
    // class would drop out of the count.
    const int sections = Count(translations.at("en"), "<(h[23]|p|li)>");
    for (const Language& language : Localisation::Languages()) {
      const auto page = translations.find(std::string(language.code));
      ASSERT_NE(page, translations.end()) << name << " in " << language.code;
      EXPECT_EQ(Count(page->second, "<html lang=\"" + std::string(language.code) + "\">"), 1)
          << name << " in " << language.code;
      EXPECT_EQ(Count(page->second, "<(h[23]|p|li)>"), sections) << name << " in " << language.code;
    }
  }
}

TEST_F(TranslationsTest, EveryPackagedArticleIsWrittenInEveryLanguage) {
  // The path does not exist, so the values come from the package.
  const auto reply = nlohmann::json::parse(ReadRemoteValues(scratch.path / "nowhere").body);
  // The news is a string that itself contains JSON, hence the second parse.
  const auto news = DeserializeObject<RemoteConfigNewsModel>(reply["data"]["news"].get<std::string>());
  ASSERT_TRUE(news.has_value());
  ASSERT_FALSE(news->data.empty());
  for (const RemoteConfigNews& article : news->data) {
    // The English words are in the article itself, which is converted to the type of its
    // translations so that one loop checks them all.
    for (const auto& [code, words] : {std::pair{"en", std::optional<RemoteConfigNewsText>(article)},
                                      {"fr", article.fr},
                                      {"pt-BR", article.ptBR},
                                      {"es-MX", article.esMX},
                                      {"it", article.it}}) {
      ASSERT_TRUE(words.has_value()) << article.title << " in " << code;
      EXPECT_FALSE(words->postDate.empty() || words->title.empty() || words->message.empty())
          << article.title << " in " << code;
      // A link and its text come together or not at all.
      EXPECT_EQ(words->urlText.empty(), article.url.empty()) << article.title << " in " << code;
    }
  }
}

}  // namespace
}  // namespace tez
