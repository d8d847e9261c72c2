#include "platform/device/Localisation.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/device/Resources.h"
#include "platform/scene/Ahead.h"
#include "platform/scene/EngineLog.h"
#include "platform/scene/Global.h"

namespace tez::Localisation {
namespace {

constexpr std::array<Language, 5> kLanguages = {{{"en", "English"},
                                                 {"fr", "French"},
                                                 {"pt-BR", "Portuguese (Brazil)"},
                                                 {"es-MX", "Español Mexicano"},
                                                 {"it", "Italian"}}};

struct Selection {
  const Language* language = kLanguages.data();
};

using Table = std::map<std::string, std::array<std::string, kLanguages.size()>, std::less<>>;

Table LoadTable() {
  Table table;
  for (const std::string& path : Resources::List("texts")) {
    const auto file = nlohmann::json::parse(Resources::Read(path).value_or(""));
    for (const auto& [term, texts] : file.items()) {
      const auto [entry, isNew] = table.try_emplace(term);
      if (!isNew) EngineLog::Write(LogLevel::Error, "A term is defined twice: " + term);
      for (std::size_t i = 0; i < kLanguages.size(); ++i) entry->second[i] = texts.value(kLanguages[i].code, "");
    }
  }
  return table;
}

Ahead<Table>& Reading() {
  static Ahead<Table> reading = Ahead<Table>::AtFirstUse(LoadTable);
  return reading;
}

const Table& AllTexts() { return Reading().Get(); }

void Fill(std::string& text, std::string_view key, std::string_view value) {
  const std::string placeholder = "{[" + std::string(key) + "]}";
  for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
}

}  // namespace

std::span<const Language> Languages() { return kLanguages; }

const Language& CurrentLanguage() { return *Global<Selection>().language; }

bool SetLanguage(std::string_view code) {
  const auto* language = std::ranges::find(kLanguages, code, &Language::code);
  if (language == kLanguages.end()) return false;
  Global<Selection>().language = language;
  return true;
}

const Language& SystemLanguage() {
  for (const QString& preferred : QLocale::system().uiLanguages()) {
    const std::string family = preferred.section('-', 0, 0).toStdString();
    for (const Language& language : kLanguages) {
      if (language.code.substr(0, 2) == family) return language;
    }
  }
  return kLanguages.front();
}

std::string Text(std::string_view term, Parameters parameters) {
  if (term.empty()) return {};
  std::string text(ExactText(term, CurrentLanguage()));
  if (text.empty()) text = ExactText(term, kLanguages.front());
  if (text.empty()) {
    EngineLog::Write(LogLevel::Error, "There is no text for the term " + std::string(term));
    return std::string(term);
  }
  for (const auto& [key, value] : parameters) Fill(text, key, value);
  return text;
}

void ReadAhead() { Reading() = Ahead<Table>(LoadTable); }

std::vector<std::string> Terms() {
  std::vector<std::string> terms;
  for (const auto& entry : AllTexts()) terms.push_back(entry.first);
  return terms;
}

std::string_view ExactText(std::string_view term, const Language& language) {
  const auto entry = AllTexts().find(term);
  if (entry == AllTexts().end()) return {};
  return entry->second.at(std::ranges::find(kLanguages, language.code, &Language::code) - kLanguages.begin());
}

}  // namespace tez::Localisation
