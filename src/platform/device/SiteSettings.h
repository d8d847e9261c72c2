#pragma once

#include <string>

namespace tez {

// The addresses and ids of this build and installation, read as Global<SiteSettings>(). The defaults are packaged in
// assets/settings/site.json, and site.json in the data directory overrides them. docs/settings.md explains each one.
// An empty text means "not configured".
struct SiteSettings {
  SiteSettings();

  std::string applicationId;
  std::string supportAddress;
  std::string marketPageUrl;
  std::string moreAppsUrl;
  std::string twitterPageUrl;
  std::string facebookPageUrl;

  std::string serverUrl;
  std::string serverCertificateFile;
  std::string serverAppSecret;

  std::string facebookAppId;
  std::string facebookAuthorizeUrl;
  std::string facebookTokenUrl;
  std::string facebookGraphUrl;
  std::string facebookRedirectPort;

  std::string keyring;
};

}  // namespace tez
