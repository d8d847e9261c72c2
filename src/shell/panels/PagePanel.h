#pragma once

#include <string>

#include "platform/ui/Widgets.h"
#include "shell/panels/TezPanel.h"

namespace tez {

// The viewer of the help and legal pages. It closes itself.
class PagePanel final : public TezPanel {
 public:
  static constexpr char kPrivacyPolicy[] = "privacy-policy.html";
  static constexpr char kTermsOfService[] = "terms-of-service.html";

  explicit PagePanel(const Widget& slot) : TezPanel(slot, "PagePanel") {}

  // A file of assets/pages. Throws when there is none of that name.
  void Open(const std::string& file);

 private:
  void Awake() override;

  PageWidget page{view, "page"};
};

}  // namespace tez
