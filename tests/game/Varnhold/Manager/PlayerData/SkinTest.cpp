/*
 * Tests how the skin service turns a unit's total of bought upgrades into a tier, a skin name and
 * a saved record. GetSkinName does most of the work: for an ally it also stores a newly reached
 * tier, puts it on and sends an unlock event, while for other sides it only returns a name. The
 * tests therefore look at three places after a call: the returned name, the record in first_ with
 * its write count, and the events caught by the recording analytics manager. Analytics must be
 * registered in the locator before the service is used, which the fixture's constructor takes care
 * of.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/Varnhold/Analytics/AnalyticsFixture.h"
#include "PlayerDataFixture.h"
#include "Engine/Stats.h"
#include "Varnhold/Manager/PlayerData/DefaultSkinManager.h"
#include "Varnhold/Manager/PlayerData/DefaultStoreManager.h"
#include "Varnhold/Manager/PlayerData/DefaultUpgradeManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/anim/SkeletonData.h"
#include "stage/anim/SkeletonDataCache.h"
#include "stage/base/Log.h"

namespace Varnhold::Manager::Testing {
namespace {

using Analytics::AnalyticParameter;
using Analytics::Testing::RecordedEvent;
using Analytics::Testing::RecordingAnalyticsManager;
using Engine::Entities::EntityType;
using Engine::Entities::FactionType;
using Engine::Strategy::Skill::EntitySkill;
using Engine::Strategy::Skill::ISkillManager;

constexpr const char* kKey = "skin_data_manager";

// Tests vary only the name and the maximum, as these decide how many upgrades a kind can have.
Engine::Strategy::Skill::Skill MakeSkill(const std::string& name, std::int32_t max) {
  return {.Name = name, .Description = "", .Price = 0, .Max = max, .Elements = {}};
}

// Serves the skill records a test puts in its table. A kind without an entry gives null, which is
// how Giant is tested as a unit with no skills.
class FakeSkillManager final : public ISkillManager {
 public:
  // The skin service reads only the skill table.
  [[nodiscard]] Engine::Stats& AllyStats() override { return stats; }
  [[nodiscard]] Engine::Stats& EnemyStats() override { return stats; }
  [[nodiscard]] const Engine::Strategy::Skill::SkillList& AllySkillList() const override { return lists; }
  void ApplyEnemySkill(Engine::Entities::Entity&) const override {}
  void ApplyAllySkill(Engine::Entities::Entity&) const override {}
  [[nodiscard]] std::int32_t GetTotalSkill(EntityType, FactionType) const override { return 0; }
  [[nodiscard]] const EntitySkill* GetEntitySkill(EntityType type) const override {
    const auto found = table.find(type);
    // The pointer leads into the map, so it holds only as long as that entry stays in the table.
    return found == table.end() ? nullptr : &found->second;
  }
  std::map<EntityType, EntitySkill> table;
  Engine::Stats stats;
  Engine::Strategy::Skill::SkillList lists;
};

class SkinTest : public PlayerDataTest {
 protected:
  SkinTest() {
    // The locator is static, so anything registered by an earlier test is cleared before this one
    // adds its own.
    ServiceLocator::Reset();
    auto analytics = std::make_unique<RecordingAnalyticsManager>(clock_);
    // Taken before ownership moves to the locator; the pointer is good until the locator is reset.
    analytics_ = analytics.get();
    // Registered under the interface type, so that code asking for AnalyticsManager gets the
    // recording one.
    ServiceLocator::Register<AnalyticsManager>(std::move(analytics));
    // Miner steps are {1, 2, 2, 1, 1}: 20 + 20/2 + 10 + 7 (index 5 has step 1) = 47 upgrades, the
    // two uncounted records left out; over 20 names a tier every 3 upgrades.
    skills_.table[EntityType::Miner] = {
        EntityType::Miner,
        {MakeSkill("health", 20), MakeSkill("bag", 20), MakeSkill("skill_buy_speed", 100), MakeSkill("speed", 10),
         MakeSkill("defend_unit", 50), MakeSkill("extra", 7)}};
    // Nine statue skins over 18 upgrades: a tier every 2.
    skills_.table[EntityType::Statue] = {EntityType::Statue, {MakeSkill("health", 18)}};
  }
  ~SkinTest() override { ServiceLocator::Reset(); }

  // Calling this again acts as a restart: the service is rebuilt over the same stores, and
  // references from an earlier call are dead.
  DefaultSkinManager& Start() {
    auto& skins = StartService(skins_, first_, wallet_);
    // Resolved only when a skin is asked for, so the upgrade service may register later.
    ServiceLocator::Register<UpgradeManager>(std::make_unique<DefaultUpgradeManager>(second_));
    return skins;
  }

  // The event a newly reached tier should send. The skin name is the display name in lower case
  // with underscores, so "Frost Miner I" is expected as "frost_miner_i".
  [[nodiscard]] static RecordedEvent Unlock(const std::string& skinName) {
    return {"track_unlock",
            {{"category", AnalyticParameter("display_upgrade")}, {"skin_name", AnalyticParameter(skinName)}}};
  }

  // The wallet keeps its data in second_, whereas the skin record goes to first_. As skins_ is
  // declared last, it is destroyed before the wallet it was built with.
  DefaultStoreManager wallet_{second_, config_};
  FakeSkillManager skills_;
  RecordingAnalyticsManager* analytics_ = nullptr;
  std::unique_ptr<DefaultSkinManager> skins_;
};

TEST_F(SkinTest, NameTablesPerKindAndSide) {
  struct Case {
    EntityType type;
    FactionType faction;
    std::size_t count;
    std::map<std::size_t, std::string> names;
  };
  // Except for the statue, names run through all variants of one level before the next. Miner has
  // 5 variants and 4 levels, so index 5 is "Level1" and index 19 is "lama3"; Sword has 6 variants,
  // which puts "viking3" at 23. Enemy names get a prefix, but the viking names of Spear and the
  // names of the statue do not.
  const Case cases[] = {
      {EntityType::Miner, FactionType::Ally, 20, {{0, "Level0"}, {1, "egypt0"}, {5, "Level1"}, {19, "lama3"}}},
      {EntityType::Miner, FactionType::Enemy, 20, {{0, "Enemy0"}, {1, "Enemy_egypt0"}, {19, "Enemy_lama3"}}},
      {EntityType::Sword, FactionType::Ally, 24, {{5, "viking0"}, {23, "viking3"}}},
      {EntityType::Sword, FactionType::Enemy, 24, {{5, "Enemy_viking0"}}},
      {EntityType::Spear, FactionType::Enemy, 24, {{4, "Enemy_lama0"}, {5, "viking0"}, {23, "viking3"}}},
      {EntityType::Wizard, FactionType::Ally, 16, {{2, "Ice0"}, {15, "lama3"}}},
      {EntityType::Wizard, FactionType::Enemy, 16, {{2, "Enemy_Ice0"}}},
      {EntityType::Giant, FactionType::Ally, 20, {{2, "Ice0"}, {4, "viking0"}}},
      {EntityType::Archer, FactionType::Enemy, 20, {{3, "Enemy_japan0"}}},
      {EntityType::Statue, FactionType::Ally, 9, {{0, "Level0"}, {2, "statue1"}, {4, "Level2"}, {8, "Level3"}}},
      {EntityType::Statue, FactionType::Enemy, 9, {{7, "statue5"}}},
  };
  auto& skins = Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(Engine::Entities::EntityTypeNames().Name(c.type) +
                 (c.faction == FactionType::Ally ? " ally" : " enemy"));
    const auto names = skins.GenerateSkinNames(c.type, c.faction);
    // Fatal on purpose: the next line indexes into the names.
    ASSERT_EQ(names.size(), c.count);
    for (const auto& [index, name] : c.names) EXPECT_EQ(names[index], name) << index;
  }
}

TEST_F(SkinTest, DisplayNamesMatchThePlayersNamesIndexForIndex) {
  auto& skins = Start();
  // The samples cover the start of each list. Wizard has four variants, so its fifth name is the
  // first one again with numeral II.
  const std::map<EntityType, std::vector<std::string>> samples = {
      {EntityType::Miner, {"Basic Miner I", "Egypt Miner I", "Frost Miner I"}},
      {EntityType::Sword, {"Basic Swordmen I"}},
      {EntityType::Wizard, {"Basic Wizard I", "Egypt Wizard I", "Frost Wizard I", "Rome Wizard I", "Basic Wizard II"}},
      {EntityType::Statue, {"Basic Statue", "Prince Statue"}},
  };
  for (const auto& [type, expected] : samples) {
    const auto names = skins.GenerateSkinDisplayName(type);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(expected.size())),
              expected);
  }
  EXPECT_EQ(skins.GenerateSkinDisplayName(EntityType::Miner).back(), "Rome Miner IV");
  EXPECT_EQ(skins.GenerateSkinDisplayName(EntityType::Statue).back(), "King Statue");
  // One tier index is used for both tables, so a kind whose lists differ in length would show the
  // wrong name or run past the end.
  for (const auto type : {EntityType::Miner, EntityType::Sword, EntityType::Archer, EntityType::Spear,
                          EntityType::Wizard, EntityType::Giant, EntityType::Statue}) {
    EXPECT_EQ(skins.GenerateSkinDisplayName(type).size(), skins.GenerateSkinNames(type, FactionType::Ally).size());
  }
  // These kinds have no name tables and both generators throw. GetSkinName still answers for
  // ArcherTower, as the tier test shows.
  for (const auto type : {EntityType::ArcherTower, EntityType::Unknown, EntityType::Catapult}) {
    EXPECT_THROW((void)skins.GenerateSkinNames(type, FactionType::Ally), std::invalid_argument);
    EXPECT_THROW((void)skins.GenerateSkinDisplayName(type), std::invalid_argument);
  }
}

TEST_F(SkinTest, TierFromTheSkillTotal) {
  struct Case {
    EntityType type;
    std::int32_t total;
    std::string skin;
  };
  // The tier is the total divided by the upgrades per tier, rounded up and held to the table.
  // Miner has 47 upgrades for 20 names, 2.35 rounded up to 3, so totals 1 to 3 give tier 1 and 4
  // gives tier 2; 57 is exactly tier 19, the last. ArcherTower has no table and uses steps of 10
  // up to tier 3: 10 gives 1 and 11 gives 2. Negative totals give tier 0.
  const Case cases[] = {
      {EntityType::Miner, 0, "Enemy0"},         {EntityType::Miner, 1, "Enemy_egypt0"},
      {EntityType::Miner, 3, "Enemy_egypt0"},   {EntityType::Miner, 4, "Enemy_ice0"},
      {EntityType::Miner, 57, "Enemy_lama3"},   {EntityType::Miner, 1000, "Enemy_lama3"},
      {EntityType::Miner, -5, "Enemy0"},        {EntityType::Statue, 3, "statue1"},
      {EntityType::Statue, 50, "Level3"},       {EntityType::Giant, 50, "Enemy0"},  // no skill records
      {EntityType::ArcherTower, 0, "Enemy0"},   {EntityType::ArcherTower, 10, "Enemy1"},
      {EntityType::ArcherTower, 11, "Enemy2"},  {EntityType::ArcherTower, 999, "Enemy3"},
      {EntityType::ArcherTower, -30, "Enemy0"},
  };
  auto& skins = Start();
  EXPECT_EQ(skins.GetMaxLevel(EntityType::Miner, skills_), 47);
  // A kind without skill records has a maximum of 0, and the Giant case below checks that this
  // still ends in tier 0 whatever the total.
  EXPECT_EQ(skins.GetMaxLevel(EntityType::Giant, skills_), 0);
  for (const Case& c : cases) {
    EXPECT_EQ(skins.GetSkinName(c.total, skills_, c.type, FactionType::Enemy), c.skin)
        << Engine::Entities::EntityTypeNames().Name(c.type) << " " << c.total;
  }
}

TEST_F(SkinTest, ANewMinerWearsTheFirstSkinAndStoresNothing) {
  auto& skins = Start();
  EXPECT_EQ(skins.GetSkinName(0, skills_, EntityType::Miner, FactionType::Ally), "Level0");
  // Tier 0 is no advance, so no entry is made and the lookup answers with the default value.
  EXPECT_EQ(skins.GetSkinIndex(EntityType::Miner), SkinIndex{});
  EXPECT_EQ(first_.Writes(kKey), 0);
  EXPECT_TRUE(analytics_->events.empty());
}

TEST_F(SkinTest, AHigherTierIsStoredChosenAndAnnouncedOnce) {
  auto& skins = Start();
  EXPECT_EQ(skins.GetSkinName(4, skills_, EntityType::Miner, FactionType::Ally), "ice0");
  // The three parts are the chosen tier, the highest tier reached and the red dot. Four upgrades
  // at 3 per tier round up to tier 2.
  EXPECT_EQ(skins.GetSkinIndex(EntityType::Miner), (SkinIndex{2, 2, true}));
  // Saved players' records have this exact text form, so a changed member name would lose their
  // tiers.
  EXPECT_EQ(first_.GetString(kKey, ""), R"({"MaxSkinIndex":{"Miner":{"Item1":2,"Item2":2,"Item3":true}}})");
  EXPECT_EQ(analytics_->events, std::vector<RecordedEvent>{Unlock("frost_miner_i")});

  // The same total again reaches nothing new, so there must be neither a second write nor a second
  // event.
  first_.ClearWrites();
  EXPECT_EQ(skins.GetSkinName(4, skills_, EntityType::Miner, FactionType::Ally), "ice0");
  EXPECT_EQ(first_.Writes(kKey), 0);
  EXPECT_EQ(analytics_->events.size(), 1u);

  EXPECT_EQ(Start().GetSkinIndex(EntityType::Miner), (SkinIndex{2, 2, true})) << "kept across a restart";
}

TEST_F(SkinTest, UnlockEventsNameTheTierOnlyWhereItHasADisplayName) {
  auto& skins = Start();
  EXPECT_EQ(skins.GetSkinName(2, skills_, EntityType::Statue, FactionType::Ally), "Level1");
  // 25 upgrades at 10 per tier give tier 3, which is stored like any other. ArcherTower has no
  // display names, so the statue's event remains the only one.
  EXPECT_EQ(skins.GetSkinName(25, skills_, EntityType::ArcherTower, FactionType::Ally), "Level3");
  EXPECT_EQ(skins.GetSkinIndex(EntityType::ArcherTower), (SkinIndex{3, 3, true}));
  EXPECT_EQ(analytics_->events, std::vector<RecordedEvent>{Unlock("prince_statue")});
}

TEST_F(SkinTest, AChosenLowerTierIsWornUntilAHigherOneIsReached) {
  auto& skins = Start();
  (void)skins.GetSkinName(4, skills_, EntityType::Miner, FactionType::Ally);
  // Choosing a tier by hand also clears the red dot; the highest tier stays at 2.
  EXPECT_TRUE(skins.UpdateCurrentIndex(EntityType::Miner, 1));
  EXPECT_EQ(skins.GetSkinIndex(EntityType::Miner), (SkinIndex{1, 2, false}));
  EXPECT_EQ(skins.GetSkinName(4, skills_, EntityType::Miner, FactionType::Ally), "egypt0");
  // The stored choice wins over the total, so even a total of 0 does not take the skin away.
  EXPECT_EQ(skins.GetSkinName(0, skills_, EntityType::Miner, FactionType::Ally), "egypt0");

  // Seven upgrades round up to tier 3, above the stored highest of 2. That overrides the player's
  // choice and raises the red dot again.
  EXPECT_EQ(skins.GetSkinName(7, skills_, EntityType::Miner, FactionType::Ally), "japan0");
  EXPECT_EQ(skins.GetSkinIndex(EntityType::Miner), (SkinIndex{3, 3, true}));
  EXPECT_EQ(analytics_->events, (std::vector<RecordedEvent>{Unlock("frost_miner_i"), Unlock("japan_miner_i")}));
}

TEST_F(SkinTest, EnemySkinsNeverTouchTheRecord) {
  auto& skins = Start();
  (void)skins.GetSkinName(100, skills_, EntityType::Miner, FactionType::Enemy);
  (void)skins.GetSkinName(100, skills_, EntityType::Statue, FactionType::Enemy);
  (void)skins.GetSkinName(100, skills_, EntityType::ArcherTower, FactionType::Unknown);
  // A total of 100 would be a stored unlock for an ally. Neither Enemy nor the Unknown side may
  // leave a trace.
  EXPECT_EQ(first_.Writes(kKey), 0);
  EXPECT_EQ(skins.GetSkinIndex(EntityType::Miner), SkinIndex{});
  EXPECT_TRUE(analytics_->events.empty());
}

TEST_F(SkinTest, ChoosingATierWritesOnlyAReachedNewChoice) {
  struct Case {
    EntityType type;
    std::int32_t tier;
    bool changed;
  };
  // The cases share one record that starts with tier 2 chosen and reached. The refused ones must
  // leave it as it is, and only the last one, a lower tier that was reached, changes it.
  const Case cases[] = {
      {EntityType::Sword, 0, false},  // no entry
      {EntityType::Miner, 2, false},  // already chosen
      {EntityType::Miner, 3, false},  // not reached
      {EntityType::Miner, -1, false}, {EntityType::Miner, 0, true},
  };
  auto& skins = Start();
  (void)skins.GetSkinName(4, skills_, EntityType::Miner, FactionType::Ally);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tier);
    // Cleared per case, so the expected count is exactly 0 or 1.
    first_.ClearWrites();
    EXPECT_EQ(skins.UpdateCurrentIndex(c.type, c.tier), c.changed);
    EXPECT_EQ(first_.Writes(kKey), c.changed ? 1 : 0);
  }
  EXPECT_EQ(skins.GetSkinIndex(EntityType::Miner), (SkinIndex{0, 2, false}));
}

TEST_F(SkinTest, ClearingTheRedDotSavesOnlyAKnownKind) {
  auto& skins = Start();
  // Miner has no entry yet, so there is nothing to clear and nothing to save.
  skins.ClearRedDot(EntityType::Miner);
  EXPECT_EQ(first_.Writes(kKey), 0);

  (void)skins.GetSkinName(4, skills_, EntityType::Miner, FactionType::Ally);
  first_.ClearWrites();
  skins.ClearRedDot(EntityType::Miner);
  skins.ClearRedDot(EntityType::Miner);
  EXPECT_EQ(skins.GetSkinIndex(EntityType::Miner), (SkinIndex{2, 2, false}));
  // Two calls make two writes: a known kind is saved even when its dot is already off.
  EXPECT_EQ(first_.Writes(kKey), 2);
}

TEST_F(SkinTest, ACorruptedRecordStartsFreshAndKeepsABackup) {
  const std::string damaged = R"({"MaxSkinIndex":{"Miner":)";
  // The JSON breaks off in the middle, so it cannot be parsed.
  first_.SetString(kKey, damaged);
  stage::ScopedLogCapture log;
  // StartService also expects initialisation to succeed, so a damaged record must not stop the
  // service from starting.
  auto& skins = Start();
  EXPECT_EQ(skins.GetSkinIndex(EntityType::Miner), SkinIndex{});
  // The damaged text is kept unchanged under the record's key with "_backup" added.
  EXPECT_EQ(first_.GetString("skin_data_manager_backup", ""), damaged);
  EXPECT_TRUE(log.Sink().Contains("skin_data_manager"));
}

TEST_F(SkinTest, SavedTiersOutsideTheNamesAreBroughtIntoRange) {
  // Wizard has 16 names, so 40 and 99 both come down to 15. Giant's chosen tier 3 is above its
  // highest of 1 and is lowered to it, and its absent Item3 reads as false. "Nobody" is no known
  // kind and must not spoil the rest of the record.
  first_.SetString(kKey, R"({"MaxSkinIndex":{"Wizard":{"Item1":40,"Item2":99,"Item3":true},)"
                         R"("Giant":{"Item1":3,"Item2":1},"Nobody":{"Item1":1}}})");
  auto& skins = Start();
  EXPECT_EQ(skins.GetSkinIndex(EntityType::Wizard), (SkinIndex{15, 15, true}));
  EXPECT_EQ(skins.GetSkinIndex(EntityType::Giant), (SkinIndex{1, 1, false}));
  // The corrected tier is really worn: index 15 is the last wizard name, even with a total of 0.
  EXPECT_EQ(skins.GetSkinName(0, skills_, EntityType::Wizard, FactionType::Ally), "lama3");
}

// Every name the service hands out is a skin of the skeleton the unit plays: a generated one of the
// kind, or the kind's viking skeleton for a viking name; the kinds without name tables wear
// "Level" or "Enemy" with the tier.
TEST_F(SkinTest, EveryNameItGivesIsASkinOfTheUnitsSkeleton) {
  if (stage::SkeletonDataCache::GeneratedRoot().empty()) GTEST_SKIP() << "built without the skeleton generator";
  // A failed load is reported here and returned as null, so callers have to check the result
  // before using it.
  const auto skeleton = [](const std::string& name) {
    const auto data = stage::SkeletonDataCache::Load(stage::SkeletonDataCache::kPrefix + name);
    EXPECT_TRUE(data) << data.Error();
    return data ? data.Value() : nullptr;
  };
  DefaultSkinManager& skins = Start();
  for (EntityType kind : {EntityType::Miner, EntityType::Sword, EntityType::Archer, EntityType::Spear,
                          EntityType::Wizard, EntityType::Giant, EntityType::Statue}) {
    const std::string kindName(Engine::Entities::EntityTypeNames().Name(kind));
    for (FactionType side : {FactionType::Ally, FactionType::Enemy}) {
      for (const std::string& name : skins.GenerateSkinNames(kind, side)) {
        const bool viking = name.find("viking") != std::string::npos;
        // Viking skins live in a skeleton of their own, named after the kind with "_viking" added;
        // looking for them in the plain skeleton would fail.
        const auto data = skeleton(viking ? kindName + "_viking" : kindName);
        ASSERT_NE(data, nullptr) << kindName;
        EXPECT_NE(data->FindSkin(name), nullptr) << kindName << " " << name;
      }
    }
  }
  for (const char* kind : {"Healer", "Minion", "Boss", "SpearLegend", "ArcherTower", "Catapult"}) {
    const auto data = skeleton(kind);
    ASSERT_NE(data, nullptr) << kind;
    // Tiers 0 to 3 are the full range for kinds without name tables, matching the cap at "Enemy3"
    // in the tier test.
    for (int tier = 0; tier < 4; ++tier) {
      for (const std::string prefix : {"Level", "Enemy"}) {
        EXPECT_NE(data->FindSkin(prefix + std::to_string(tier)), nullptr) << kind << " " << prefix << tier;
      }
    }
  }
}

}  // namespace
}  // namespace Varnhold::Manager::Testing
