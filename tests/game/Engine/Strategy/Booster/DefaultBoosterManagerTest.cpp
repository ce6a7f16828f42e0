/*
 * Drives the booster manager against a recording battle and checks which effects it asks for, in
 * which order, and which conversions it reports. ApplyBooster looks a type up in a small JSON
 * table and hands each usable effect to the control, which writes a line to a journal. Effects
 * with a duration take a detour through the control's TimedBoosters, whose callbacks write the
 * "boost" lines and carry progress back to the manager's listener. Analytics is found through the
 * global service locator, so the fixture registers its recorder before a manager is built and
 * clears the locator afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Manager/DefaultEntityManager.h"
#include "Engine/Strategy/Booster/DefaultBoosterManager.h"
#include "Engine/Strategy/Booster/TimedBoosters.h"
#include "Varnhold/Manager/Analytics/AnalyticsManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/base/Log.h"
#include "stage/core/Engine.h"
#include "stage/core/Object.h"

namespace Engine::Strategy::Booster {
namespace {

using Entities::EntityType;
using Varnhold::Manager::AnalyticsManager;
using Varnhold::Manager::ServiceLocator;

using Journal = std::vector<std::string>;

std::string Kind(EntityType type) { return Entities::EntityTypeNames().Name(type); }

// The battle's booster entity, writing what it is asked to do.
class RecordingControl final : public stage::ComponentOf<RecordingControl>, public IBoosterControl {
 public:
  explicit RecordingControl(Journal* journal) : journal_(journal) {
    // Timed effects do not reach the control through an Apply method. They are started on
    // boosters_, and this callback puts them in the same journal as the direct effects, so one
    // list shows the order of both kinds.
    boosters_.SetBoostCallback([this](IDBooster id, EntityType kind, std::int32_t amount) {
      Note("boost " + IDBoosterTexts().Name(id) + " " + Kind(kind) + " " + std::to_string(amount));
    });
  }

  // Hands out the member itself, so a test that calls Update moves the same countdowns the manager
  // started.
  TimedBoosters& Boosters() override { return boosters_; }
  void SetProcessCallback(std::function<void(BoosterType, float)> callback) override {
    boosters_.setProcessCallback(std::move(callback));
  }
  // The booster type is left out of the line, and " limited" is added only when the flag is set,
  // so an expected "provide Sword 3" also asserts that the flag was false.
  void ApplyProvideBooster(BoosterType, EntityType kind, std::int32_t amount, bool limited) override {
    Note("provide " + Kind(kind) + " " + std::to_string(amount) + (limited ? " limited" : ""));
  }
  void ApplyHealthBooster(BoosterType, EntityType kind, std::int32_t amount) override {
    Note("health " + Kind(kind) + " " + std::to_string(amount));
  }
  void ApplyAmbushBooster(BoosterType, EntityType kind, std::int32_t amount) override {
    Note("ambush " + Kind(kind) + " " + std::to_string(amount));
  }
  void ApplyEnemyAmbush(EntityType kind, std::int32_t amount) override {
    Note("enemy ambush " + Kind(kind) + " " + std::to_string(amount));
  }

 private:
  void Note(std::string line) { journal_->push_back(std::move(line)); }

  // Borrowed from the fixture, which reads it after each action.
  Journal* journal_;
  TimedBoosters boosters_;
};

class RecordingAnalytics final : public AnalyticsManager {
 public:
  stage::Task<bool> Initialize() override { return stage::Task<bool>::FromResult(true); }
  void TrackEvent(const std::string&, const Varnhold::Analytics::AnalyticParameters&) override {}
  // Only conversions are kept, in the order sent. A plain event leaves no trace here, so these
  // tests say nothing about them.
  void TrackConversion(const std::string& eventName) override { conversions.push_back(eventName); }
  Journal conversions;
};

// Covers the timed effects, the direct ones and two that cannot be applied: Griffon's only id,
// "teleport", matches no known effect, and Training has no entry. The tests rely on both gaps, so
// filling one breaks them.
constexpr std::string_view kTable = R"({"boosters":[
  {"type":"SwordRage","elements":[{"id":"damage","target":"Sword","amount":2,"time_effect":10},
                                  {"id":"provider","target":"Sword","amount":3}]},
  {"type":"StatueTurret","elements":[{"id":"laser_attack","target":"Statue","amount":1,"time_effect":20},
                                     {"id":"health","target":"Statue","amount":500}]},
  {"type":"Ambush","elements":[{"id":"ambush","target":"Sword","amount":3},{"id":"ambush","target":"Spear","amount":2}]},
  {"type":"Griffon","elements":[{"id":"teleport","target":"Giant","amount":1}]}]})";

class DefaultBoosterManagerTest : public ::testing::Test {
 protected:
  // The locator is shared by the whole process, so it is emptied before the recorder goes in. The
  // members are constructed before this body runs, so the engine exists by the time the control's
  // object is created.
  DefaultBoosterManagerTest() {
    ServiceLocator::Reset();
    ServiceLocator::Register<AnalyticsManager>(analytics, {});
    control = &stage::Object::Create("BoosterControl").AddComponent<RecordingControl>(&journal);
  }
  // The locator refers to services that belong to this fixture. The body of a destructor runs
  // before the members are destroyed, so the registration is gone before the recorder is.
  ~DefaultBoosterManagerTest() override { ServiceLocator::Reset(); }

  // Builds a manager over a freshly parsed table and the fixture's control. The listener captures
  // the fixture and turns each report into one text line. The parse result is not checked, so
  // kTable has to stay a usable table.
  DefaultBoosterManager Battle() {
    return DefaultBoosterManager(BoosterConfig::Parse(kTable).Value(), stage::Handle<IBoosterControl>(control),
                                 [this](BoosterType type, float progress) {
                                   progress_.push_back(BoosterTypeNames().Name(type) + " " + std::to_string(progress));
                                 });
  }

  // Declared ahead of the engine, so it is constructed before it and destroyed after it, and
  // captures log lines from the engine's whole life.
  stage::ScopedLogCapture log;
  std::unique_ptr<stage::Engine> engine = std::make_unique<stage::Engine>();
  RecordingAnalytics analytics;
  Journal journal;
  Journal progress_;
  RecordingControl* control = nullptr;
};

// Three boosters in a row show that the table's order holds within a booster and that timed and
// direct effects are interleaved as listed: SwordRage gives its boost first and its units second.
TEST_F(DefaultBoosterManagerTest, EffectsAreDispatchedInTableOrder) {
  DefaultBoosterManager manager = Battle();
  manager.ApplyBooster(BoosterType::SwordRage);
  manager.ApplyBooster(BoosterType::StatueTurret);
  manager.ApplyBooster(BoosterType::Ambush);
  // Provider units are never refused for a full army.
  EXPECT_EQ(journal, (Journal{"boost damage Sword 2", "provide Sword 3", "boost laser_attack Statue 1",
                              "health Statue 500", "ambush Sword 3", "ambush Spear 2"}));
}

TEST_F(DefaultBoosterManagerTest, TimedEffectsReportTheirProgressToTheBattleScreen) {
  DefaultBoosterManager manager = Battle();
  manager.ApplyBooster(BoosterType::StatueTurret);
  // Five of the laser's 20 seconds give 5 / 20 = 0.25, which std::to_string prints with six
  // decimals. The health effect of the same booster has no duration and reports nothing, hence a
  // single line.
  control->Boosters().Update(5.0F);
  EXPECT_EQ(progress_, Journal{"StatueTurret 0.250000"});
}

TEST_F(DefaultBoosterManagerTest, ConversionsAreSentOnlyWhenSomethingWasApplied) {
  DefaultBoosterManager manager = Battle();
  // Neither call applies anything: Griffon's effect id is unknown and Training is missing from the
  // table. The missing entry must also be named in the log.
  manager.ApplyBooster(BoosterType::Griffon);
  manager.ApplyBooster(BoosterType::Training);
  EXPECT_TRUE(analytics.conversions.empty());
  EXPECT_TRUE(log.Sink().Contains("Training"));
  manager.ApplyBooster(BoosterType::SwordRage);
  // The pair is sent once per booster used, not once per effect: SwordRage has two effects, yet
  // two conversions arrive and not four.
  EXPECT_EQ(analytics.conversions, (Journal{"conversion_used_boosters", "conversion_use_support_match"}));
}

// Reads the same Ambush entry as the player's booster but sends its elements to ApplyEnemyAmbush,
// and no conversion is reported for it.
TEST_F(DefaultBoosterManagerTest, TheEnemyAmbushReplaysTheAmbushUnits) {
  DefaultBoosterManager manager = Battle();
  manager.ApplyEnemyAmbush();
  EXPECT_EQ(journal, (Journal{"enemy ambush Sword 3", "enemy ambush Spear 2"}));
  EXPECT_TRUE(analytics.conversions.empty());
}

TEST_F(DefaultBoosterManagerTest, WithoutABoosterControlNothingHappensButALogLine) {
  // This constructor takes just the table. Applying then stops at a log line without a conversion,
  // while GetBooster still answers from the table, with null for a type that has no entry.
  DefaultBoosterManager shops(BoosterConfig::Parse(kTable).Value());
  shops.ApplyBooster(BoosterType::SwordRage);
  shops.ApplyEnemyAmbush();
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(analytics.conversions.empty());
  EXPECT_TRUE(log.Sink().Contains("booster control"));
  ASSERT_NE(shops.GetBooster(BoosterType::Ambush), nullptr);
  EXPECT_EQ(shops.GetBooster(BoosterType::Training), nullptr);
}

TEST_F(DefaultBoosterManagerTest, ABattleManagerFindsTheWorldsBoosterEntity) {
  Manager::DefaultEntityManager world(Manager::EntityManagerDef{});
  stage::Object& other = stage::Object::Create("Sword");
  // An entity without a booster control goes in first, so the manager has to search past it to
  // find the right one.
  world.AddEntity(other.AddComponent<Entities::Entity>());
  world.AddEntity(control->GetObject().AddComponent<Entities::Entity>());
  // No progress listener is given. Ambush holds no timed effect, so none is needed here.
  DefaultBoosterManager manager(BoosterConfig::Parse(kTable).Value(), world, nullptr);
  manager.ApplyBooster(BoosterType::Ambush);
  EXPECT_EQ(journal, (Journal{"ambush Sword 3", "ambush Spear 2"}));
}

// An empty boosters list is a usable table and not a parse failure, so the missing Ambush entry
// shows only when it is asked for: a log line and no units.
TEST_F(DefaultBoosterManagerTest, ATableWithoutTheAmbushGivesTheEnemyNoAmbush) {
  DefaultBoosterManager manager(BoosterConfig::Parse(R"({"boosters":[]})").Value(),
                                stage::Handle<IBoosterControl>(control), nullptr);
  manager.ApplyEnemyAmbush();
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(log.Sink().Contains("Ambush"));
}

}  // namespace
}  // namespace Engine::Strategy::Booster
