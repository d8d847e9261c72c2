#pragma once

#include <string>
#include <vector>

#include "platform/device/Links.h"

namespace tez {

// Records the addresses that the running engine would hand to the browser or the mail program.
struct OpenedLinks final : Lifetime {
  OpenedLinks() {
    Links::Instance().opened.Connect(*this, [this](const std::string& url) { urls.push_back(url); });
  }

  std::vector<std::string> urls;
};

}  // namespace tez
