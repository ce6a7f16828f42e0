// The online settings on the main menu: the level gate of the online button, the addresses the
// lobby reads, and the count of finished online battles.
#include "Varnhold/Pvp/Lobby/PvpManager.h"

#include <gtest/gtest.h>

#include "Varnhold/Manager/Config/NullConfigManager.h"
#include "Varnhold/Manager/Storage/PlayerPrefs.h"
#include "Varnhold/Pvp/Lobby/PvpConfig.h"
#include "game/Varnhold/Analytics/AnalyticsFixture.h"
#include "stage/core/Engine.h"
#include "stage/core/Object.h"

namespace Varnhold::Pvp {
namespace {

class PvpManagerTest : public Analytics::Testing::AnalyticsFixture {
 protected:
  // The addresses are static in PvpManager, so they are reset after each test or the next one
  // would start with them.
  ~PvpManagerTest() override { PvpManager::ResetServers(); }
  std::unique_ptr<stage::Engine> engine_ = std::make_unique<stage::Engine>();
};

TEST_F(PvpManagerTest, TheGateLocksTheButtonOnlyWhenEnabledAndBelowTheLevel) {
  struct Case {
    bool enable;
    std::int32_t lastLevel;
    bool locked;
  };
  // The gate stands at level 5: level 4 is locked, level 5 itself is open, and with the gate
  // switched off even level 1 is open.
  for (const Case& c : {Case{true, 4, true}, Case{true, 5, false}, Case{false, 1, false}}) {
    auto config = std::make_unique<Manager::NullConfigManager>();
    config->SetDefaultString("pvp_config_v2", std::string(R"({"server_ips":"10.0.0.9","level_unlock":5,"enable":)") +
                                                  (c.enable ? "true" : "false") + "}");
    // Registered again for each case, so that the manager made below reads this case's record.
    Manager::ServiceLocator::Register<Manager::ConfigManager>(std::move(config));
    levels_->lastLevel = c.lastLevel;
    stage::Object& menu = stage::Object::Create("Menu");
    auto& button = stage::Object::Create("OnlineButton", &menu).AddComponent<stage::Button>();
    stage::Object& plate = stage::Object::Create("UnlockPanel", &menu);
    // Hidden beforehand, so that a visible plate can only come from LoadPvpConfig.
    plate.SetActive(false);
    auto& text = stage::Object::Create("UnlockText", &plate).AddComponent<stage::Text>();
    auto& manager = menu.AddComponent<PvpManager>();
    manager.onlineButton = &button;
    manager.unlockPanel = &plate;
    manager.unlockText = &text;

    // Called directly, after the three fields are wired and without a frame, so the results below
    // come from this call alone.
    manager.LoadPvpConfig();
    EXPECT_EQ(button.Interactable(), !c.locked) << c.enable << " " << c.lastLevel;
    EXPECT_EQ(plate.ActiveSelf(), c.locked) << c.enable << " " << c.lastLevel;
    // The label shows the level from the record, and in the open cases it is left untouched.
    EXPECT_EQ(text.GetText(), c.locked ? "Lv.5" : "");
    EXPECT_EQ(PvpManager::GetServer_IPS(), "10.0.0.9");
    menu.Destroy();
  }
}

TEST_F(PvpManagerTest, ARecordGivesTheAddressesAndABadPortFallsBackToTheServersDefault) {
  // The record holds both a single address and a list, and the list is what counts. A port of
  // 70000 is beyond 65535, the highest there is, so the default takes its place while the
  // addresses are still used.
  const auto config = PvpConfig::Parse(R"({"server_ip":"10.0.0.1","server_ips":"10.0.0.1,10.0.0.2","server_port":70000})");
  ASSERT_TRUE(config);
  PvpManager::ApplyConfig(*config);
  EXPECT_EQ(PvpManager::GetServer_IPS(), "10.0.0.1,10.0.0.2");
  EXPECT_EQ(PvpManager::GetServer_Port(), PvpManager::kDefaultServerPort);
  EXPECT_EQ(SplitServerList("10.0.0.1,10.0.0.2"), (std::vector<std::string>{"10.0.0.1", "10.0.0.2"}));
  // An empty string gives one empty address and not an empty list, so a caller cannot take a
  // filled list as proof of a usable address.
  EXPECT_EQ(SplitServerList(""), (std::vector<std::string>{""}));
  EXPECT_FALSE(PvpConfig::Parse("not json"));
}

TEST_F(PvpManagerTest, EachResultCountsOneMatchAndReportsTheNewCount) {
  PvpManager::TrackPvpResult(true);
  PvpManager::TrackPvpResult(false);
  // Won and lost matches go into the same stored count.
  EXPECT_EQ(Manager::PlayerPrefs::Primary().GetInt("match_count"), 2);
  ASSERT_EQ(analytics_->events.size(), 2U);
  using Analytics::AnalyticParameter;
  // The second event carries 2, so the count is raised before the report is put together;
  // reporting first would give 1 here.
  const Analytics::Testing::RecordedEvent second{
      "pvp_result", {{"result", AnalyticParameter(std::string("pvp_lose"))}, {"match", AnalyticParameter(2)}}};
  EXPECT_EQ(analytics_->events[1], second);
}

}  // namespace
}  // namespace Varnhold::Pvp
