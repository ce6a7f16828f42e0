/*
 * Checks which config text LevelListTexts::Read hands back as Current: the fixture sets a default
 * string under each of two keys, and the bool argument picks between them. The last test passes
 * BuiltIn to LevelList and looks levels up in it.
 */
#include "Engine/Manager/LevelListTexts.h"

#include <gtest/gtest.h>

#include "Engine/Manager/LevelList.h"
#include "Varnhold/Manager/Config/NullConfigManager.h"
#include "stage/base/Log.h"

namespace Engine::Manager {
namespace {

// The two lists differ in their mode, so comparing Current with either text tells which key was
// read.
constexpr const char* kLevels = R"({"levels": [{"mode": "boss"}]})";
constexpr const char* kTestLevels = R"({"levels": [{"mode": "defense"}]})";

class LevelListTextsTest : public ::testing::Test {
 protected:
  LevelListTextsTest() {
    config.SetDefaultString("pve_level_v2", kLevels);
    config.SetDefaultString("pve_level_test", kTestLevels);
  }
  Varnhold::Manager::NullConfigManager config;
};

TEST_F(LevelListTextsTest, TheTestKeyIsReadOnlyWhileTheTestFlagIsOn) {
  EXPECT_EQ(LevelListTexts::Read(config, false).Current, kLevels);
  EXPECT_EQ(LevelListTexts::Read(config, true).Current, kTestLevels);
}

TEST_F(LevelListTextsTest, AnEmptyTestKeyFallsBackToTheLevelList) {
  // Capture has to begin before Read, or the message would miss the sink.
  stage::ScopedLogCapture log;
  config.SetDefaultString("pve_level_test", "");
  EXPECT_EQ(LevelListTexts::Read(config, true).Current, kLevels);
  EXPECT_TRUE(log.Sink().Contains("\"pve_level_test\" is empty"));
}

TEST_F(LevelListTextsTest, TheBuiltInTextIsTheShippedListAndHoldsEveryLevel) {
  const LevelListTexts texts = LevelListTexts::Read(config, false);
  const LevelList list("", texts.BuiltIn);
  // Both ends are included, so 121 levels are looked up; the streamed number names the one that
  // failed.
  for (int level = 0; level <= 120; ++level) EXPECT_NE(list.GetEnemyStrategy(level), nullptr) << level;
}

}  // namespace
}  // namespace Engine::Manager
