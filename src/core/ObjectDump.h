#pragma once

#include <string>
#include <string_view>

#include "core/Json.h"

// Records as readable, indented JSON for debug screens and the log. A dump never shows a credential: it leaves out
// members named "password", "sessionId" or anything with "token", and every record that says
//
//   static constexpr bool kIsCredential = true;
namespace tez::ObjectToDictionaryHelper {
namespace detail {

using Dump = nlohmann::ordered_json;

bool IsSecretName(std::string_view name);
std::string Cut(std::string text, int maxLength);
Dump DumpDate(const std::optional<UtcTime>& date);
std::string Print(const Dump& dump);

template <class T>
Dump ToDictionary(const T& value, int maxLength) {
  if constexpr (requires { requires T::kIsCredential; }) {
    return {};
  } else if constexpr (std::same_as<T, std::optional<UtcTime>>) {
    return DumpDate(value);
  } else if constexpr (tez::detail::kIs<T, std::optional>) {
    return value ? ToDictionary(*value, maxLength) : Dump();
  } else if constexpr (Record<T>) {
    Dump object = Dump::object();
    T::Members(value, [&]<class... Form>(const char* name, const auto& member, Form...) {
      if (IsSecretName(name)) return;
      Dump dump = ToDictionary(member, maxLength);
      // NOLINTNEXTLINE(readability-container-size-empty): a JSON string is never empty(), not even "".
      const bool isNone = (std::same_as<Form, NullWhenEmpty> || ...) ? dump.empty() || dump == "" : dump.is_null();
      // A tick date is never absent, only unset.
      if (!isNone || (std::same_as<Form, TezDateTimeConverter> || ...)) object[name] = std::move(dump);
    });
    return object;
  } else if constexpr (tez::detail::List<T>) {
    Dump array = Dump::array();
    for (const typename T::value_type& item : value) array.push_back(ToDictionary(item, maxLength));
    return array;
  } else if constexpr (tez::detail::kIs<T, std::map>) {
    Dump object = Dump::object();
    for (const auto& [key, item] : value) {
      object[std::string(EnumName(key))] = {{"Key", ToDictionary(key, maxLength)},
                                            {"Value", ToDictionary(item, maxLength)}};
    }
    return object;
  } else if constexpr (NamedEnum<T>) {
    const std::string_view name = EnumName(value);
    return name.empty() ? Dump(value) : Dump(fmt::format("{}.{}", EnumTraits<T>::name, name));
  } else if constexpr (std::same_as<T, std::string>) {
    return Cut(value, maxLength);
  } else {
    static_assert(std::is_scalar_v<T>, "a dump shows records, containers, texts and numbers");
    return value;
  }
}

}  // namespace detail

// Longer texts are cut and end in "...".
template <Record T>
std::string ToPrettyString(const T& record, int maxStringLength = 50) {
  return detail::Print(detail::ToDictionary(record, maxStringLength));
}

}  // namespace tez::ObjectToDictionaryHelper
