/*
 * Checks the fallback rule for configuration texts: use the given text if it parses, otherwise log
 * the fault and parse the default. A tiny number parser stands in for a real record.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Strategy/ConfigRecord.h"
#include "stage/base/Log.h"

namespace Engine::Strategy {
namespace {

// A record that is usable only when its text is a number.
stage::Result<int> ParseNumber(std::string_view text) {
  // Rejects empty and non-digit texts up front, because std::stoi throws on "x" and would accept
  // "7x" as 7.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
    return stage::Result<int>::Fail("not a number");
  }
  return stage::Result<int>::Ok(std::stoi(std::string(text)));
}

TEST(ConfigRecordTest, AUsableTextNeverLoadsTheDefault) {
  // Counts the calls, proving that the default is loaded lazily.
  int loads = 0;
  const auto loadDefault = [&loads] {
    ++loads;
    return std::string("7");
  };
  EXPECT_EQ(ParseOrDefault<int>("key", "42", loadDefault, &ParseNumber), 42);
  EXPECT_EQ(loads, 0);
}

TEST(ConfigRecordTest, AnUnusableTextFallsBackWithALogLineNamingTheKeyAndTheFault) {
  stage::ScopedLogCapture capture;
  EXPECT_EQ(ParseOrDefault<int>("some_key", "x", [] { return std::string("7"); }, &ParseNumber), 7);
  EXPECT_TRUE(capture.Sink().Contains("\"some_key\""));
  EXPECT_TRUE(capture.Sink().Contains("not a number"));
}

TEST(ConfigRecordTest, ABrokenBuiltInDefaultIsABuildFault) {
  // Here both texts fail, leaving no value to return.
  EXPECT_THROW((void)ParseOrDefault<int>("key", "x", [] { return std::string("y"); }, &ParseNumber), std::logic_error);
  EXPECT_THROW((void)BuiltInDefaultText("no_such_key"), std::logic_error);
}

}  // namespace
}  // namespace Engine::Strategy
