#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tez {

struct Language {
  std::string_view code;
  std::string_view name;
};

// The texts of assets/texts. Each file there maps terms to their text in every language:
//
//   { "popup/ok": { "en": "OK", "fr": "OK", "pt-BR": "OK", "es-MX": "Aceptar", "it": "OK" } }
namespace Localisation {

// English first.
std::span<const Language> Languages();
// English until another is set.
const Language& CurrentLanguage();
// False, changing nothing, for a code that is not one of Languages().
bool SetLanguage(std::string_view code);
// The closest of Languages() to the user's settings.
const Language& SystemLanguage();

using Parameters = std::initializer_list<std::pair<std::string_view, std::string>>;

// The term's text in the current language, or else in English, with each "{[KEY]}" replaced by its parameter. The empty
// term is the empty text; an unknown one is logged as an error and stands for itself.
std::string Text(std::string_view term, Parameters parameters = {});

// Of a term that has a text for each plural form, as "menu/streak/one" and "menu/streak/other", the one that the
// current language puts after `count`: French and Brazilian Portuguese take the singular for 0 and 1, English, Spanish
// and Italian for 1 alone.
std::string PluralTerm(std::string_view term, long long count);

// Starts reading the texts on another thread, so that the first Text() need not wait for all of them. Once, before
// any other use.
void ReadAhead();

std::vector<std::string> Terms();
// Without any fallback: empty when that language lacks the term.
std::string_view ExactText(std::string_view term, const Language& language);

}  // namespace Localisation
}  // namespace tez
