#include "core/Email.h"

#include <string>

#include "platform/device/TextServices.h"

namespace tez {
namespace {

// Every repeat is possessive or bounded, so that no text makes the match backtrack.
constexpr std::string_view kAddress = R"re((?x)
  (?: "[^"]++"
    | (?![^@]*?\.\.) [0-9A-Za-z] [-.!#$%&'*+/=?^`{}|~\p{L}\p{Nd}\p{Mn}\p{Mc}\p{Pc}]*+ (?<=[0-9A-Za-z]) )
  @
  (?: \[ (?:\d{1,3}\.){3} \d{1,3} \]
    | (?:[0-9A-Za-z][-\w]*+\.)++ [0-9A-Za-z]{2,17} )
)re";

}  // namespace

bool IsEmailValid(std::string_view text) {
  const std::size_t at = text.find('@');
  if (at == std::string_view::npos) return false;
  const auto domain = TextServices::DomainToAscii(text.substr(at + 1));
  return domain && TextServices::Matches(std::string(text.substr(0, at + 1)) + *domain, kAddress);
}

}  // namespace tez
