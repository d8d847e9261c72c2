/*
 * Tests that site.json overrides the built-in settings one by one, and that mistakes in it are
 * logged while the defaults stay in force.
 */
#include "platform/device/SiteSettings.h"

#include <gmock/gmock.h>

#include <fstream>

#include "support/Sandbox.h"

namespace tez {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SiteSettingsTest : public testing::Test, public Sandbox {
 protected:
  // The temporary stream closes at the end of its statement, so the file is complete before the
  // return builds the settings from it.
  SiteSettings With(std::string_view file) {
    std::ofstream(scratch.path / "site.json") << file;
    return {};
  }
};

TEST_F(SiteSettingsTest, AnInstallationOverridesOnlyWhatItNames) {
  const SiteSettings settings = With(R"({"supportAddress": "help@home.example"})");
  EXPECT_EQ(settings.supportAddress, "help@home.example");
  EXPECT_EQ(settings.applicationId, "tezmind");
  EXPECT_THAT(log.Errors(), ElementsAre());
}

TEST_F(SiteSettingsTest, MistakesAreReportedAndIgnored) {
  const SiteSettings settings = With(R"({"applicationId": 7, "serverURL": "x", "moreAppsUrl": "https://a.example"})");
  EXPECT_EQ(settings.applicationId, "tezmind");
  EXPECT_EQ(settings.moreAppsUrl, "https://a.example");
  EXPECT_EQ(With("{").applicationId, "tezmind");
  // In order: a number where text belongs, an unknown key, and the unfinished "{". The valid
  // moreAppsUrl beside the first two still counts.
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("applicationId"), HasSubstr("serverURL"), HasSubstr("not a JSON")));
}

}  // namespace
}  // namespace tez
