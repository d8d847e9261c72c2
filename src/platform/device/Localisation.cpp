/*
 * Serves the game's texts by term and language. The JSON files below "texts" are parsed by a SAX
 * handler into one table, which maps a term to a row with one slot per language; a language's
 * position in kLanguages is its slot in every row. Lookups go through ExactText, and Text adds the
 * fallback to the first language and fills in parameters. The table is loaded at first use, or
 * earlier on another thread if ReadAhead ran before that. The chosen language is kept apart from
 * the table, so changing it reloads nothing.
 */
#include "platform/device/Localisation.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <memory_resource>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "platform/device/Resources.h"
#include "platform/scene/Ahead.h"
#include "platform/scene/EngineLog.h"
#include "platform/scene/Global.h"

namespace tez::Localisation {
namespace {

// The position here is the index into Texts, and the first entry is both the default and the
// fallback language.
constexpr std::array<Language, 5> kLanguages = {{{"en", "English"},
                                                 {"fr", "French"},
                                                 {"pt-BR", "Portuguese (Brazil)"},
                                                 {"es-MX", "Español Mexicano"},
                                                 {"it", "Italian"}}};

struct Selection {
  const Language* language = kLanguages.data();
};

using Texts = std::array<std::string_view, kLanguages.size()>;

// The terms and their texts, in a few large blocks rather than an allocation each.
struct Table {
  // On the heap, so that the map's pointer to it stays good when the table is moved out of
  // LoadTable. Declared before the map, it is also destroyed after it.
  std::unique_ptr<std::pmr::monotonic_buffer_resource> memory = std::make_unique<std::pmr::monotonic_buffer_resource>();
  std::pmr::map<std::string_view, Texts, std::less<>> terms{memory.get()};

  // The parser's strings do not outlast the callback, so their bytes are copied into the table's
  // memory. The view returned holds as long as the table does.
  std::string_view Keep(std::string_view text) {
    auto* kept = static_cast<char*>(memory->allocate(text.size(), 1));
    std::memcpy(kept, text.data(), text.size());
    return {kept, text.size()};
  }
};

// Reads a file of texts straight into the table, without the file's document in between: the start reads the texts
// beside the window coming up, on the same heap, and every allocation spared here is one that the window's thread
// need not wait behind. A file is an object of terms, each an object of texts by language code; what stands under a
// code of no language is passed over.
class TableReader final : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit TableReader(Table& table) : table(table) {}

  // At depth 1 a key is a term, at depth 2 a language code. Deeper keys lie inside a value that is
  // being passed over and change nothing.
  bool key(string_t& name) override {
    if (depth == kInFile) {
      auto entry = table.terms.find(name);
      if (entry == table.terms.end()) {
        entry = table.terms.try_emplace(table.Keep(name)).first;
      } else {
        EngineLog::Write(LogLevel::Error, "A term is defined twice: " + name);
      }
      // A map's nodes stay where they are, so the pointer survives later insertions.
      texts = &entry->second;
      // The last definition holds, whole.
      std::ranges::fill(*texts, std::string_view());
    } else if (depth == kInTerm) {
      // An unknown code gives kLanguages.size(), which Wanted() refuses.
      language = static_cast<std::size_t>(std::ranges::find(kLanguages, name, &Language::code) - kLanguages.begin());
    }
    return true;
  }
  bool string(string_t& value) override {
    if (depth != kInTerm || !Wanted()) return Other();
    (*texts)[language] = table.Keep(value);
    return true;
  }
  bool start_object(std::size_t /*size*/) override { return Open(depth < kInTerm); }
  bool start_array(std::size_t /*size*/) override { return Open(false); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool null() override { return Other(); }
  bool boolean(bool /*value*/) override { return Other(); }
  bool number_integer(number_integer_t /*value*/) override { return Other(); }
  bool number_unsigned(number_unsigned_t /*value*/) override { return Other(); }
  bool number_float(number_float_t /*value*/, const string_t& /*text*/) override { return Other(); }
  bool binary(binary_t& /*value*/) override { return Other(); }
  bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                   const nlohmann::detail::exception& error) override {
    throw std::runtime_error(error.what());
  }

 private:
  static constexpr int kInFile = 1;
  static constexpr int kInTerm = 2;

  bool Wanted() const { return language < kLanguages.size(); }
  // Depth counts objects and arrays alike, also those passed over, so that Close() returns to the
  // right level. For a term file it goes from 0 to 1 at the outer brace and to 2 at a term's
  // brace. An array or object under an unknown code takes it to 3, where nothing is stored; in any
  // other unexpected place Other() throws first.
  bool Open(bool expected) {
    if (!expected) Other();
    ++depth;
    return true;
  }
  bool Close() {
    --depth;
    return true;
  }
  // Anything but the file, a term's texts or a wanted text.
  bool Other() const {
    if (depth < kInFile) throw std::runtime_error("a file of texts is not an object");
    if (depth == kInFile) throw std::runtime_error("the texts of a term are not an object");
    if (depth == kInTerm && Wanted()) throw std::runtime_error("a text is not a string");
    return true;
  }

  Table& table;
  int depth = 0;
  Texts* texts = nullptr;
  std::size_t language = kLanguages.size();
};

// The files share one table and come in sorted order, so for a term in two files the later path
// holds. A file that cannot be read counts as empty text, which the parser reports as an error,
// and the exception ends the loading.
Table LoadTable() {
  Table table;
  for (const std::string& path : Resources::List("texts")) {
    TableReader reader(table);
    nlohmann::json::sax_parse(Resources::Read(path).value_or(""), &reader);
  }
  return table;
}

Ahead<Table>& Reading() {
  static Ahead<Table> reading = Ahead<Table>::AtFirstUse(LoadTable);
  return reading;
}

const Table& AllTexts() { return Reading().Get(); }

// The search goes on behind the inserted value, so a value that contains its own placeholder does
// not loop for ever. With key "N" and value "12", "{[N]} of {[N]}" becomes "12 of 12".
void Fill(std::string& text, std::string_view key, std::string_view value) {
  const std::string placeholder = "{[" + std::string(key) + "]}";
  for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
}

}  // namespace

std::span<const Language> Languages() { return kLanguages; }

const Language& CurrentLanguage() { return *Global<Selection>().language; }

// The selection points into kLanguages, never at the caller's string.
bool SetLanguage(std::string_view code) {
  const auto* language = std::ranges::find(kLanguages, code, &Language::code);
  if (language == kLanguages.end()) return false;
  Global<Selection>().language = language;
  return true;
}

// The user's order of preference counts before the order of kLanguages. Only the part before the
// first dash is compared, so "pt-PT" finds "pt-BR", and "es-ES" finds "es-MX".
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
  // Parameters are filled in one after another, so a placeholder inside an earlier value is still
  // replaced by a later parameter.
  for (const auto& [key, value] : parameters) Fill(text, key, value);
  return text;
}

std::string PluralTerm(std::string_view term, long long count) {
  const std::string_view code = CurrentLanguage().code;
  // For "menu/streak" and a count of 0, French gives "menu/streak/one" and English
  // "menu/streak/other". Minus one is singular in every language.
  const bool zeroIsSingular = code == "fr" || code == "pt-BR";
  const bool singular = count == 1 || count == -1 || (zeroIsSingular && count == 0);
  return std::string(term) + (singular ? "/one" : "/other");
}

// Replaces the table's holder as a whole. Views handed out from an earlier table would lose their
// memory, hence the rule to call it first.
void ReadAhead() { Reading() = Ahead<Table>(LoadTable); }

std::vector<std::string> Terms() {
  std::vector<std::string> terms;
  for (const auto& entry : AllTexts().terms) terms.emplace_back(entry.first);
  return terms;
}

// The view points into the table, not at a copy. The language is looked up by its code, and one
// outside kLanguages makes at() throw std::out_of_range.
std::string_view ExactText(std::string_view term, const Language& language) {
  const auto& terms = AllTexts().terms;
  const auto entry = terms.find(term);
  if (entry == terms.end()) return {};
  return entry->second.at(std::ranges::find(kLanguages, language.code, &Language::code) - kLanguages.begin());
}

}  // namespace tez::Localisation
