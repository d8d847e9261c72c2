#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace tez {

// The JSON object of a request. Whatever is missing or misshapen throws a Refusal that names it.
class Arguments {
 public:
  explicit Arguments(const std::string& body);

  // Not empty, and no longer than maxBytes.
  std::string Text(const std::string& name, std::size_t maxBytes) const;
  // Empty when absent.
  std::string OptionalText(const std::string& name, std::size_t maxBytes) const;
  // In lower case, and safe to write in a mail header.
  std::string Email() const;
  std::string Password() const { return Text("password", 1024); }
  bool Has(const std::string& name) const;
  // False when absent.
  bool Flag(const std::string& name) const;
  std::int64_t Count(const std::string& name) const;
  std::string ObjectText(const std::string& name) const;
  // "storeId": from 16 to 32 hexadecimal digits, or empty when absent.
  std::string StoreId() const;

 private:
  const nlohmann::json& Member(const std::string& name) const;

  nlohmann::json object;
};

}  // namespace tez
