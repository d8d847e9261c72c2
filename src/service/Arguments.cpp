/*
 * Parses the body of a request once, then hands out its members, each checked for type and size.
 * The constructor refuses what is too big, too deep or not an object, so the getters can rely on
 * having an object. They read through Member, which makes an absent member look like null, and
 * they end in Reject when a value does not fit.
 */
#include "service/Arguments.h"

#include <algorithm>

#include "service/JsonShape.h"
#include "service/Protocol.h"

namespace tez {
namespace {

[[noreturn]] void Reject(const std::string& name, const std::string& expected) {
  throw Refusal(Reason::Malformed, '"' + name + "\" must be " + expected);
}

}  // namespace

Arguments::Arguments(const std::string& body) {
  if (body.size() > kMaxRequestBytes) throw Refusal(Reason::TooLarge, "the request is larger than 1 MiB");
  // The parser would take a NUL byte for the end of the text, and what follows it for nothing.
  if (body.find('\0') != std::string::npos) throw Refusal(Reason::Malformed, "the request must not contain NUL bytes");
  // Counted before anything is built: otherwise a megabyte of brackets would cost a hundred times its size before it
  // is refused.
  JsonShape shape;
  if (!shape.Feed(body)) {
    if (shape.tooDeep) throw Refusal(Reason::Malformed, "the request is nested too deeply");
    throw Refusal(Reason::TooLarge, "the request has too many values");
  }
  // An empty body counts as an object without members. With false as its last argument the parser
  // returns a discarded value instead of throwing, and that fails the check below just as an array
  // does.
  object = body.empty() ? nlohmann::json::object() : nlohmann::json::parse(body, nullptr, false);
  if (!object.is_object()) throw Refusal(Reason::Malformed, "the request must be a JSON object");
}

// The null is static because a reference to it is returned.
const nlohmann::json& Arguments::Member(const std::string& name) const {
  static const nlohmann::json kAbsent;
  const auto member = object.find(name);
  return member == object.end() ? kAbsent : *member;
}

std::string Arguments::Text(const std::string& name, std::size_t maxBytes) const {
  std::string text = OptionalText(name, maxBytes);
  if (text.empty()) Reject(name, "a text that is not empty");
  return text;
}

// The limit counts bytes of UTF-8, not characters: "é" takes two.
std::string Arguments::OptionalText(const std::string& name, std::size_t maxBytes) const {
  const nlohmann::json& member = Member(name);
  if (member.is_null()) return "";
  if (!member.is_string() || member.get_ref<const std::string&>().size() > maxBytes) {
    Reject(name, "a text of at most " + std::to_string(maxBytes) + " bytes");
  }
  return member;
}

std::string Arguments::Email() const {
  std::string email = Text("email", 254);
  const std::size_t at = email.rfind('@');
  // The bytes are taken as unsigned because a signed char would make those of non-ASCII letters
  // negative, hence smaller than a space. Line breaks, which would start a new mail header, are
  // refused here.
  const bool unsafe = std::ranges::any_of(email, [](unsigned char c) { return c < ' ' || c == '<' || c == '>'; });
  if (unsafe || at == std::string::npos || at == 0 || at + 1 == email.size()) Reject("email", "an e-mail address");
  // Changes ASCII letters only, whatever the locale, so "A@B" and "a@b" name one identity.
  for (char& c : email) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return email;
}

// True even for a member that is null, which the getters treat as absent.
bool Arguments::Has(const std::string& name) const { return object.contains(name); }

bool Arguments::Flag(const std::string& name) const {
  const nlohmann::json& member = Member(name);
  if (!member.is_null() && !member.is_boolean()) Reject(name, "true or false");
  return member == true;
}

std::int64_t Arguments::Count(const std::string& name) const {
  const nlohmann::json& member = Member(name);
  // The parser marks -1 as signed and 1.0 as floating, so both are refused, as is an absent
  // member. 2147483647 is the largest that passes.
  if (!member.is_number_unsigned() || member.get<std::uint64_t>() > INT32_MAX) Reject(name, "a whole number from 0");
  return member;
}

std::string Arguments::ObjectText(const std::string& name) const {
  if (!Member(name).is_object()) Reject(name, "a JSON object");
  // Written anew, not copied from the body: without spaces and with sorted keys, so {"b": 1, "a":
  // 2} becomes {"a":2,"b":1}.
  return Member(name).dump();
}

std::string Arguments::StoreId() const {
  std::string id = OptionalText("storeId", 32);
  const bool hex = std::ranges::all_of(id, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
  // An absent id is told from an empty one by the member itself: "" is refused for its length,
  // while null passes.
  if (!Member("storeId").is_null() && (id.size() < 16 || !hex)) {
    Reject("storeId", "from 16 to 32 hexadecimal digits in lower case");
  }
  return id;
}

}  // namespace tez
