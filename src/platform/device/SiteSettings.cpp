/*
 * Fills the settings from two JSON files, the packaged one first and the installation's own
 * second. Both go through `Apply`, which looks each name up in one table and overwrites the field
 * it finds. A name absent from the second file therefore keeps its packaged value.
 */
#include "platform/device/SiteSettings.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/device/Resources.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EngineLog.h"

namespace tez {
namespace {

struct Setting {
  std::string_view name;
  std::string SiteSettings::*member;
};

// A field that has no row here cannot be set from either file, and its name there is reported as
// unknown.
constexpr Setting kSettings[] = {
    {"applicationId", &SiteSettings::applicationId},
    {"supportAddress", &SiteSettings::supportAddress},
    {"marketPageUrl", &SiteSettings::marketPageUrl},
    {"moreAppsUrl", &SiteSettings::moreAppsUrl},
    {"twitterPageUrl", &SiteSettings::twitterPageUrl},
    {"facebookPageUrl", &SiteSettings::facebookPageUrl},
    {"serverUrl", &SiteSettings::serverUrl},
    {"serverCertificateFile", &SiteSettings::serverCertificateFile},
    {"serverAppSecret", &SiteSettings::serverAppSecret},
    {"facebookAppId", &SiteSettings::facebookAppId},
    {"facebookAuthorizeUrl", &SiteSettings::facebookAuthorizeUrl},
    {"facebookTokenUrl", &SiteSettings::facebookTokenUrl},
    {"facebookGraphUrl", &SiteSettings::facebookGraphUrl},
    {"facebookRedirectPort", &SiteSettings::facebookRedirectPort},
    {"keyring", &SiteSettings::keyring},
};

void Apply(SiteSettings& settings, const nlohmann::json& file, const std::string& source) {
  const auto complain = [&](const std::string& problem) {
    EngineLog::Write(LogLevel::Error, fmt::format("{}: {}, so it is ignored", source, problem));
  };
  // Text that cannot be parsed arrives here as a discarded value, which is no object either, so
  // broken JSON ends in this complaint instead of an exception.
  if (!file.is_object()) return complain("this is not a JSON object");
  for (const auto& [name, value] : file.items()) {
    const auto setting = std::ranges::find(kSettings, name, &Setting::name);
    if (setting == std::end(kSettings)) {
      complain(fmt::format("\"{}\" is not a setting", name));
    } else if (!value.is_string()) {
      // Numbers need quotes too: 8080 is refused and "8080" is taken. The field then keeps what it
      // had.
      complain(fmt::format("\"{}\" is not a text in quotes", name));
    } else {
      settings.*setting->member = value.get<std::string>();
    }
  }
}

}  // namespace

SiteSettings::SiteSettings() {
  constexpr const char* kPackaged = "settings/site.json";
  // If the packaged file cannot be read, the empty text fails to parse and is logged.
  Apply(*this, nlohmann::json::parse(Resources::Read(kPackaged).value_or(""), nullptr, false), kPackaged);

  const std::filesystem::path path = Engine::Current().dataDir / "site.json";
  // An absent file is normal and passes without a complaint.
  if (std::ifstream file(path); file) Apply(*this, nlohmann::json::parse(file, nullptr, false), path);
}

}  // namespace tez
