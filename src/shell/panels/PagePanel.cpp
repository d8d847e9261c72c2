#include "shell/panels/PagePanel.h"

#include <stdexcept>

#include "platform/device/Links.h"
#include "platform/device/Localisation.h"
#include "platform/device/Resources.h"
#include "platform/device/TextServices.h"

namespace tez {

void PagePanel::Awake() {
  view.On("close", [this] { Hide(); });
  // A link that is not a web address is the page's message to the app, and every message closes it.
  view.On("link", [this] {
    if (!Links::Instance().OpenWeb(page.ClickedLink())) Hide();
  });
}

void PagePanel::Open(const std::string& file) {
  auto html = Resources::Read("pages/" + file);
  if (!html) throw std::runtime_error("There is no page named " + file);
  page.SetHtml(std::move(*html));
  InstantShow();
}

std::string PagePanel::Translated(std::string_view englishFile) {
  const std::string_view stem = englishFile.substr(0, englishFile.rfind('.'));
  const std::string_view extension = englishFile.substr(stem.size());
  const std::string code = TextServices::ToLower(Localisation::CurrentLanguage().code);
  std::string translated = std::string(stem) + '-' + code + std::string(extension);
  if (code != "en" && Resources::Exists("pages/" + translated)) return translated;
  return std::string(englishFile);
}

}  // namespace tez
