/*
 * Covers the gameplay banner's remote switch: the value 1 turns it on, while 0, 2, an absent
 * member and text that is not JSON leave it off.
 */
#include "Varnhold/UI/Battle/GameplayBanner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Varnhold/Manager/Config/NullConfigManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "game/Varnhold/EngineFixture.h"
#include "stage/core/Object.h"

namespace Varnhold::UI {
namespace {

class GameplayBannerTest : public Varnhold::Testing::EngineTest {
 protected:
  void TearDown() override { Manager::ServiceLocator::Reset(); }
};

TEST_F(GameplayBannerTest, IsOnOnlyWhenTheRemoteMemberIsOne) {
  struct Case {
    const char* config;
    bool on;
  };
  for (const Case& c : {Case{R"({"banner_gameplay_on":1})", true}, Case{R"({"banner_gameplay_on":0})", false},
                        Case{R"({"banner_gameplay_on":2})", false}, Case{R"({"other":1})", false},
                        Case{"not json", false}}) {
    SCOPED_TRACE(c.config);
    // Each case starts from an empty locator and a new banner, so nothing read earlier carries
    // over. The string is set before the move, which hands the config to the locator.
    Manager::ServiceLocator::Reset();
    auto config = std::make_unique<Manager::NullConfigManager>();
    config->SetDefaultString(GameplayBanner::kConfigKey, c.config);
    Manager::ServiceLocator::Register<Manager::ConfigManager>(std::move(config));
    EXPECT_EQ(stage::Object::Create("Banner").AddComponent<GameplayBanner>().IsOn(), c.on);
  }
}

}  // namespace
}  // namespace Varnhold::UI
