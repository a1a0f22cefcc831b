/*
 * Checks that a variable set in the environment replaces its setting, while an unset one leaves
 * the value of a default-constructed Settings.
 */
#include "platform/Settings.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace knoll::platform {
namespace {

TEST(Settings, EnvironmentOverridesOnlyWhatIsSet) {
  ::setenv("KNOLL_SAVE_PASSWORD", "otherword", 1);
  ::unsetenv("KNOLL_SERVER_URL");
  const Settings settings = Settings::FromEnvironment();
  EXPECT_EQ(settings.savePassword, "otherword");
  EXPECT_EQ(settings.serverUrl, Settings{}.serverUrl);
  ::unsetenv("KNOLL_SAVE_PASSWORD");
}

}  // namespace
}  // namespace knoll::platform
