#pragma once

#include <string>
#include <string_view>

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
  // The English file's translation in the player's language, "privacy-policy-pt-br.html" for "privacy-policy.html",
  // or the English file itself when there is none.
  void OpenTranslated(std::string_view englishFile) { Open(Translated(englishFile)); }
  static std::string Translated(std::string_view englishFile);

 private:
  void Awake() override;

  PageWidget page{view, "page"};
};

}  // namespace tez
