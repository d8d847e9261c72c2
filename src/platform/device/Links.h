#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Global.h"
#include "platform/scene/Signal.h"

namespace tez {

// Hands addresses to the user's browser or mail program. Nothing opens until the desktop listens to `opened`.
class Links {
 public:
  static Links& Instance() { return Global<Links>(); }

  // True for a well-formed http or https address. Any other kind could start a program of its author's choosing.
  static bool IsWebAddress(std::string_view url);

  // False, opening nothing, unless IsWebAddress.
  bool OpenWeb(std::string_view url) const;
  // Opens a draft. The recipient may be empty.
  void ComposeMail(std::string_view recipient, std::string_view subject, std::string_view body) const;

  // The address, percent-encoded.
  Signal<const std::string&> opened;
};

}  // namespace tez
