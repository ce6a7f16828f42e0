/*
 * Checks how a level list chooses between configured text and the built-in one. A single missing
 * or malformed record is replaced from the built-in list, text that does not parse is replaced as
 * a whole, and a level unknown to both gives null.
 */
#include <gtest/gtest.h>

#include "Engine/Manager/LevelList.h"
#include "stage/base/Log.h"

namespace Engine::Manager {
namespace {

// These delays differ from the configured 1 and 2, so the value returned tells which list it came
// from.
constexpr const char* kBuiltIn = R"({"levels": [{"attack_delay": 10}, {"attack_delay": 11},
                                                {"attack_delay": 12}]})";

float DelayOf(const LevelList& list, int level) {
  const auto* record = list.GetEnemyStrategy(level);
  // -1 marks a missing record; neither list uses it as a delay.
  return record == nullptr ? -1.0F : record->AttackDelay;
}

TEST(LevelListTest, TheConfiguredRecordWins) {
  const LevelList list(R"({"levels": [{"attack_delay": 1}, {"attack_delay": 2}]})", kBuiltIn);
  EXPECT_FLOAT_EQ(DelayOf(list, 0), 1.0F);
  EXPECT_FLOAT_EQ(DelayOf(list, 1), 2.0F);
}

TEST(LevelListTest, AMissingOrMalformedRecordFallsBackToTheBuiltInOneWithALogLine) {
  stage::ScopedLogCapture log;
  // Level 1 is malformed here and level 2 lies past the end, and both are taken from the built-in
  // list.
  const LevelList list(R"({"levels": [{"attack_delay": 1}, "broken"]})", kBuiltIn);
  EXPECT_FLOAT_EQ(DelayOf(list, 1), 11.0F);
  EXPECT_TRUE(log.Sink().Contains("has no usable record for level 1; the built-in record is used"));
  EXPECT_FLOAT_EQ(DelayOf(list, 2), 12.0F);
}

TEST(LevelListTest, AConfiguredTextThatDoesNotParseUsesTheBuiltInList) {
  stage::ScopedLogCapture log;
  const LevelList list("{\"levels\": [", kBuiltIn);
  EXPECT_TRUE(log.Sink().Contains("the built-in levels are used"));
  EXPECT_FLOAT_EQ(DelayOf(list, 0), 10.0F);
}

TEST(LevelListTest, ALevelNeitherListHasGivesNoRecord) {
  stage::ScopedLogCapture log;
  // This text parses but has no levels, and the built-in list covers 0 to 2, so the levels below
  // miss both.
  const LevelList list("{}", kBuiltIn);
  for (const int level : {-5, 3, 999}) {
    EXPECT_EQ(list.GetEnemyStrategy(level), nullptr) << level;
    EXPECT_TRUE(log.Sink().Contains("There is no record for level " + std::to_string(level)));
  }
}

}  // namespace
}  // namespace Engine::Manager
