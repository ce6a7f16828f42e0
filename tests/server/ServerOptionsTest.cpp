/*
 * Parses argument lists into a server configuration and checks the defaults, the overrides and the
 * refusals. The login code can also come from an environment variable, which is shared by the
 * whole process, so the tests that depend on it set or unset it themselves. A refused list gives a
 * result that tests false and carries an error text.
 */
#include "server/ServerOptions.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace server {
namespace {

TEST(ServerOptionsTest, DefaultsServeTheProbePortInPlayMode) {
  ::unsetenv(kLoginCodeVariable);
  const auto options = ParseServerOptions({});
  ASSERT_TRUE(options);
  EXPECT_EQ(options.Value().config.ports, std::vector<std::uint16_t>{9933});
  EXPECT_FALSE(options.Value().config.testMode);
  EXPECT_EQ(options.Value().config.loginCode, Varnhold::Pvp::kDefaultLoginCode);
}

TEST(ServerOptionsTest, OptionsReplaceDefaultsAndTheCodeComesFromTheEnvironmentUnlessGiven) {
  ::setenv(kLoginCodeVariable, "FROMENV1", 1);
  const auto fromEnvironment = ParseServerOptions({"--port", "9933", "--port", "9930", "--test-mode"});
  ASSERT_TRUE(fromEnvironment);
  // The first --port replaces the default 9933 and the next one adds to it, so two options give
  // two ports and not three.
  EXPECT_EQ(fromEnvironment.Value().config.ports, (std::vector<std::uint16_t>{9933, 9930}));
  EXPECT_TRUE(fromEnvironment.Value().config.testMode);
  EXPECT_EQ(fromEnvironment.Value().config.loginCode, "FROMENV1");
  // Parsed while the variable still holds FROMENV1, which shows that the option wins over the
  // environment.
  const auto given = ParseServerOptions({"--login-code", "GIVEN123", "--threads", "4", "--rate", "200"});
  ::unsetenv(kLoginCodeVariable);
  ASSERT_TRUE(given);
  EXPECT_EQ(given.Value().config.loginCode, "GIVEN123");
  EXPECT_EQ(given.Value().config.threads, 4U);
  EXPECT_EQ(given.Value().config.messagesPerSecond, 200.0);
}

TEST(ServerOptionsTest, BadOptionsAreRefusedWithTheirName) {
  // The option at fault comes first in each list, because the loop looks for front() in the error.
  // 65536 is one more than a 16-bit port can hold.
  const std::vector<std::vector<std::string>> bad = {
      {"--port"}, {"--port", "65536"}, {"--port", "x"}, {"--threads", "0"}, {"--login-code", ""},
      {"--max-frame-bytes", "10"}, {"--rate", "-1"}, {"--bind", ""}, {"--unknown"}};
  for (const auto& arguments : bad) {
    const auto options = ParseServerOptions(arguments);
    ASSERT_FALSE(options) << arguments.front();
    EXPECT_NE(options.Error().find(arguments.front()), std::string::npos) << options.Error();
  }
}

}  // namespace
}  // namespace server
