#pragma once

#include <optional>
#include <string>
#include <string_view>

// Encodings and the Unicode rules. All texts are UTF-8.
namespace tez::TextServices {

std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

// With U+FFFD in place of whatever is not UTF-8.
std::string RepairUtf8(std::string_view bytes);

std::string ToLower(std::string_view text);

// The ASCII form of an international domain name; none when a label is empty, too long or has a prohibited character.
std::optional<std::string> DomainToAscii(std::string_view domain);

// Whether a Perl-compatible pattern matches the whole text.
bool Matches(std::string_view text, std::string_view pattern);

// The alphabetical order of the current language.
bool SortsBefore(std::string_view a, std::string_view b);

}  // namespace tez::TextServices
