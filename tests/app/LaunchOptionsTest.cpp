/*
 * Feeds argument lists straight to ParseLaunchOptions and checks either the parsed fields or the
 * exact error text. Nothing is launched and the tests share no state, so they can run in any
 * order. The result tests true on success and is then read through Value(); on failure Error()
 * holds the message, which several success checks also print when they stop a test early.
 */
#include "app/varnhold/LaunchOptions.h"

#include <gtest/gtest.h>

namespace varnhold {
namespace {

TEST(LaunchOptions, ReadsEveryOption) {
  const auto parsed =
      ParseLaunchOptions({"--headless", "--frames", "30", "--screenshot", "out.png", "--data-dir", "/tmp/v"});
  ASSERT_TRUE(parsed) << parsed.Error();
  const LaunchOptions& options = parsed.Value();
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.frames, 30);
  EXPECT_EQ(options.screenshotPath, "out.png");
  EXPECT_EQ(options.dataDirectory, "/tmp/v");
}

TEST(LaunchOptions, PassesTheStandInOptionsOnInOrder) {
  const auto parsed = ParseLaunchOptions({"--cmd", R"({"cmd":"debug_level","data":"1"})", "--headless",
                                          "--enable-cmd-channel", "--remote-config", "rc.json", "--cmd", "{}"});
  ASSERT_TRUE(parsed) << parsed.Error();
  // "--headless" stood between the two groups and is taken out, while the repeated "--cmd" stays
  // twice, each time followed by its own value.
  EXPECT_EQ(parsed.Value().standInArguments,
            (std::vector<std::string>{"--cmd", R"({"cmd":"debug_level","data":"1"})", "--enable-cmd-channel",
                                      "--remote-config", "rc.json", "--cmd", "{}"}));
}

TEST(LaunchOptions, ASimulationRunsHeadlessWithItsSeedAndSpeed) {
  const auto parsed = ParseLaunchOptions({"--simulate", "10", "--seed", "7", "--speed", "2"});
  ASSERT_TRUE(parsed) << parsed.Error();
  const LaunchOptions& options = parsed.Value();
  EXPECT_EQ(options.simulateLevel, 10);
  EXPECT_EQ(options.seed, 7U);
  EXPECT_EQ(options.speed, 2);
  // The arguments hold no "--headless": asking for a simulation is enough to set it.
  EXPECT_TRUE(options.headless);
  EXPECT_FALSE(ParseLaunchOptions({}).Value().simulateLevel);
}

// The load-test screen must not be reachable from a release build.
TEST(LaunchOptions, TheLoadTestScreenOptionExistsOnlyInDebugBuilds) {
  // The branch follows NDEBUG as this file sees it, so the parser must be built with the same
  // setting for the expectation to match.
  const auto parsed = ParseLaunchOptions({"--stress-test"});
#ifdef NDEBUG
  ASSERT_FALSE(parsed);
  EXPECT_EQ(parsed.Error(), "unknown option \"--stress-test\"");
  EXPECT_EQ(std::string(LaunchUsage()).find("--stress-test"), std::string::npos);
#else
  ASSERT_TRUE(parsed) << parsed.Error();
  EXPECT_TRUE(parsed.Value().stressTest);
  EXPECT_NE(std::string(LaunchUsage()).find("--stress-test"), std::string::npos);
#endif
  EXPECT_FALSE(ParseLaunchOptions({}).Value().stressTest);
}

TEST(LaunchOptions, RejectsBadInputWithAClearText) {
  struct Case {
    std::vector<std::string> arguments;
    std::string error;
  };
  // Numbers must be used up whole: "12x" is refused rather than read as 12. An empty "--data-dir"
  // counts as a missing value. In the last row the speed itself is valid, and the missing
  // "--simulate" is what fails.
  const Case cases[] = {
      {{"--fullscreen"}, "unknown option \"--fullscreen\""},
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "0"}, "--frames needs a positive whole number, got \"0\""},
      {{"--frames", "12x"}, "--frames needs a positive whole number, got \"12x\""},
      {{"--data-dir", ""}, "--data-dir needs a value"},
      {{"--cmd"}, "--cmd needs a value"},
      {{"--simulate", "-1"}, "--simulate needs a level number from 0, got \"-1\""},
      {{"--simulate", "3", "--speed", "3"}, "--speed needs 1 or 2, got \"3\""},
      {{"--simulate", "3", "--seed", "x"}, "--seed needs a whole number from 0, got \"x\""},
      {{"--speed", "2"}, "--seed and --speed go with --simulate"},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseLaunchOptions(c.arguments);
    // The first argument labels the failing row, so a row needs at least one argument.
    ASSERT_FALSE(parsed) << c.arguments.front();
    EXPECT_EQ(parsed.Error(), c.error);
  }
}

}  // namespace
}  // namespace varnhold
