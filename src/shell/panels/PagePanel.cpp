#include "shell/panels/PagePanel.h"

#include <stdexcept>

#include "platform/device/Links.h"
#include "platform/device/Resources.h"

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

}  // namespace tez
