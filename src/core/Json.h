#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/CompressedText.h"
#include "core/Members.h"
#include "core/ToEnum.h"
#include "platform/scene/Clock.h"

// The JSON of stored documents and cloud payloads, for records (see Members.h), their containers and whatever has
// to_json and from_json. It is slow to compile: include it from source files only.
namespace tez {

using Json = nlohmann::json;

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;

template <class T>
concept List = kIs<T, std::vector> || kIs<T, std::set>;

// The readers throw on a value that does not fit.
Json WriteDate(const std::optional<UtcTime>& date);
Json WriteDate(const std::optional<UtcTime>& date, WithoutZone);
Json WriteDate(const std::optional<UtcTime>& date, TezDateTimeConverter);
std::optional<UtcTime> ReadDate(const Json& json, WithoutZone = {});
std::optional<UtcTime> ReadDate(const Json& json, TezDateTimeConverter);
int ReadInt(const Json& json);

std::string Print(const Json& json);
Json Parse(std::string_view text);
// With a label, neither the text nor a message that may quote it is logged.
void WarnUnreadable(const std::exception& error, std::string_view text, std::string_view label);

template <class T, class... Form>
Json Write(const T& value, Form... form) {
  if constexpr (std::same_as<T, std::optional<UtcTime>>) {
    return WriteDate(value, form...);
  } else if constexpr ((std::same_as<Form, NullWhenEmpty> || ...)) {
    return value.empty() ? Json() : Write(value);
  } else if constexpr (kIs<T, std::optional>) {
    return value ? Write(*value) : Json();
  } else if constexpr (Record<T>) {
    Json object = Json::object();
    T::Members(value, [&](const char* name, const auto& member, auto... how) { object[name] = Write(member, how...); });
    return object;
  } else if constexpr (List<T>) {
    Json array = Json::array();
    for (const typename T::value_type& item : value) array.push_back(Write(item));
    return array;
  } else if constexpr (requires { requires NamedEnum<typename T::key_type>; }) {
    Json object = Json::object();
    for (const auto& [key, item] : value) object[std::string(EnumName(key))] = Write(item);
    return object;
  } else {
    return value;
  }
}

template <class T, class... Form>
void Read(const Json& json, T& value, [[maybe_unused]] Form... form) {
  if constexpr (std::same_as<T, std::optional<UtcTime>>) {
    value = ReadDate(json, form...);
  } else if constexpr (kIs<T, std::optional>) {
    value.reset();
    if (!json.is_null()) Read(json, value.emplace(typename T::value_type{}));
  } else if constexpr (Record<T>) {
    const auto& object = json.get_ref<const Json::object_t&>();
    T::Members(value, [&](const char* name, auto& member, auto... how) {
      if (const auto found = object.find(name); found != object.end()) Read(found->second, member, how...);
    });
  } else if constexpr (List<T>) {
    value.clear();
    if (json.is_null()) return;
    for (const Json& element : json.get_ref<const Json::array_t&>()) {
      typename T::value_type item{};
      Read(element, item);
      value.insert(value.end(), std::move(item));
    }
  } else if constexpr (requires { requires NamedEnum<typename T::key_type>; }) {
    value.clear();
    if (json.is_null()) return;
    for (const auto& [name, element] : json.get_ref<const Json::object_t&>()) {
      if (const auto key = ToEnum<typename T::key_type>(name)) Read(element, value[*key]);
    }
  } else if constexpr (std::same_as<T, int> || std::is_enum_v<T>) {
    value = static_cast<T>(ReadInt(json));
  } else if constexpr (std::same_as<T, std::string>) {
    value = json.is_null() ? "" : json.get<std::string>();
  } else {
    json.get_to(value);
  }
}

}  // namespace detail

template <class T>
std::string SerializeObject(const T& value) {
  return detail::Print(detail::Write(value));
}

// Members that the text lacks keep their defaults, and unknown ones are ignored. A text that does not fit is none,
// after a warning that quotes it, or the label if there is one: give one when the text may hold a secret.
template <class T>
std::optional<T> DeserializeObject(std::string_view text, std::string_view label = {}) {
  try {
    T value{};
    detail::Read(detail::Parse(text), value);
    return value;
  } catch (const std::exception& error) {
    detail::WarnUnreadable(error, text, label);
    return std::nullopt;
  }
}

// Fills the members that the text names, up to the first that does not fit.
template <class T>
void PopulateObject(std::string_view text, T& value) {
  try {
    detail::Read(detail::Parse(text), value);
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): callers get by with the defaults.
  }
}

template <class T>
std::string CompressObject(const T& value) {
  return Compress(SerializeObject(value));
}

template <class T>
std::optional<T> DecompressObject(std::string_view compressed) {
  if (compressed.empty()) return std::nullopt;
  return DeserializeObject<T>(Decompress(compressed).value_or(""));
}

}  // namespace tez
