/*
 * Runs BonusTroops on a real BonusManager and checks which units it asks for, what is left of the
 * bonuses and which booster names it reports. Units arrive through a callback that appends to
 * made_, names through an analytics double in the service locator. Each test sets its bonuses
 * first, then calls CreateStartingTroops or CheckDefeatBonus.
 */
#include "Engine/Strategy/BonusTroops.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Varnhold/Manager/Analytics/AnalyticsManager.h"
#include "Varnhold/Manager/PlayerData/BonusManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/Manager/Storage/DefaultDataManager.h"
#include "Varnhold/Manager/Storage/LocalDataStorage.h"
#include "Varnhold/Manager/Storage/PlayerPrefs.h"
#include "stage/base/Log.h"
#include "stage/prefs/PreferenceStore.h"

namespace Engine::Strategy {
namespace {

using Entities::EntityType;
using Varnhold::Manager::BonusManager;
using Varnhold::Manager::ServiceLocator;

// Keeps the booster names of the booster events.
class BoosterEvents final : public Varnhold::Manager::AnalyticsManager {
 public:
  [[nodiscard]] stage::Task<bool> Initialize() override { return stage::Task<bool>::FromResult(true); }
  // Other actions are dropped, and so are a booster event's other parameters; names keeps the
  // order of sending.
  void TrackEvent(const std::string& action, const Varnhold::Analytics::AnalyticParameters& parameters) override {
    if (action != "track_booster") return;
    for (const auto& [key, value] : parameters) {
      if (key == "booster_name") names.push_back(value.GetStringValue());
    }
  }
  void TrackConversion(const std::string& /*eventName*/) override {}

  std::vector<std::string> names;
};

// One call of the unit callback. The defaulted equality lets whole vectors be compared, which
// checks order and count together.
struct Made {
  EntityType type;
  bool isSpecial;
  friend bool operator==(const Made&, const Made&) = default;
};

class BonusTroopsTest : public ::testing::Test {
 protected:
  BonusTroopsTest() {
    ServiceLocator::Reset();
    Varnhold::Manager::PlayerPrefs::Use(stage::PreferenceStore::OpenInMemory());
    auto events = std::make_unique<BoosterEvents>();
    // Taken before the move, since the registry owns the double afterwards; the pointer is good
    // only while the double stays registered.
    events_ = events.get();
    ServiceLocator::Register<Varnhold::Manager::AnalyticsManager>(std::move(events));
    // The members were built before this body ran, but loading waits until here, when the
    // preferences and the analytics double are in place.
    EXPECT_TRUE(bonus_.Initialize().Result());
  }
  ~BonusTroopsTest() override {
    ServiceLocator::Reset();
    Varnhold::Manager::PlayerPrefs::Use(nullptr);
  }

  // Builds a new object on each call, so a group that comes once can't owe that to a member of an
  // earlier object. The callback captures the fixture, which has to outlive the result.
  [[nodiscard]] BonusTroops Troops() {
    return BonusTroops(bonus_, [this](EntityType type, bool isSpecial) { made_.push_back({type, isSpecial}); });
  }

  stage::ScopedLogCapture log_;
  Varnhold::Manager::DefaultDataManager data_{std::make_unique<Varnhold::Manager::LocalDataStorage>()};
  // Must stay below data_, which it is constructed from: members are built in the order they are
  // declared.
  BonusManager bonus_{data_};
  BoosterEvents* events_ = nullptr;
  std::vector<Made> made_;
};

TEST_F(BonusTroopsTest, TheStartBringsTheMinersAndTheSpecialSpearmenOnce) {
  bonus_.SetBonusMiner(3);
  bonus_.SetBonusSpearman(2);
  bonus_.SetBonusSwordman(10);
  Troops().CreateStartingTroops();
  // The second call adds nothing: made_ stays at 3 miners and 2 spearmen.
  Troops().CreateStartingTroops();
  EXPECT_EQ(made_, (std::vector<Made>{{EntityType::Miner, false},
                                      {EntityType::Miner, false},
                                      {EntityType::Miner, false},
                                      {EntityType::Spear, true},
                                      {EntityType::Spear, true}}));
  EXPECT_EQ(bonus_.BonusMiner(), 0);
  EXPECT_EQ(bonus_.BonusSpearman(), 0);
  EXPECT_EQ(bonus_.BonusSwordman(), 10) << "the swords wait for the statue";
  EXPECT_EQ(events_->names, (std::vector<std::string>{"miner_army", "shield_wall"}));
}

TEST_F(BonusTroopsTest, NothingBoughtBringsNothingAndSendsNothing) {
  Troops().CreateStartingTroops();
  // 0.1 lies below both the 0.5 and the 0.4 limit, so it is the missing bonuses, not the health,
  // that keep made_ empty.
  Troops().CheckDefeatBonus(0.1F);
  EXPECT_TRUE(made_.empty());
  EXPECT_TRUE(events_->names.empty());
}

TEST_F(BonusTroopsTest, TheStatuesHealthCallsTheRestAtHalfAndTheGiantsAtFortyPercent) {
  bonus_.SetBonusSwordman(2);
  bonus_.SetBonusHealer(1);
  bonus_.SetBonusGiant(1);
  Troops().CheckDefeatBonus(0.51F);
  EXPECT_TRUE(made_.empty());
  // The limit itself counts: 0.51 brought nothing, exactly 0.5 brings two swords and a healer.
  Troops().CheckDefeatBonus(0.5F);
  EXPECT_EQ(made_, (std::vector<Made>{{EntityType::Sword, false}, {EntityType::Sword, false}, {EntityType::Healer, false}}));
  EXPECT_TRUE(log_.Sink().Contains("BonusSwordman 2"));
  // Below a half but above 0.4, so the first groups are spent and the giant isn't due yet.
  Troops().CheckDefeatBonus(0.45F);
  EXPECT_EQ(made_.size(), 3U) << "each group comes once";
  Troops().CheckDefeatBonus(0.4F);
  EXPECT_EQ(made_.back(), (Made{EntityType::Boss, false})) << "the giant bonus comes as bosses";
  EXPECT_EQ(made_.size(), 4U);
  EXPECT_EQ(events_->names, (std::vector<std::string>{"reinforcement", "giant_call"})) << "healers send no event";
}

}  // namespace
}  // namespace Engine::Strategy
