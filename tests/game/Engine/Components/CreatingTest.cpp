/*
 * Trains units on a creator entity and counts the battle steps until each one is reported. Queue
 * builds the entity, hands it the ring and count label, starts the first unit and resumes it; from
 * then on Steps moves the training forward. Each completion or cancel arrives through one
 * callback, which stores a Done record that the tests compare. The control manager is shared with
 * the world so that a test can switch the training booster while units are waiting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Components/Creating.h"
#include "Engine/Entities/Creator.h"
#include "Varnhold/Manager/Battle/DefaultControlManager.h"
#include "game/Engine/WorldFixture.h"
#include "stage/ui/Image.h"
#include "stage/ui/Text.h"

namespace Engine::Components {
namespace {

using Entities::EntityType;
using Entities::FactionType;

// One report from the training object. The count is the label's text at the moment of the
// callback, so a record also shows whether the label was updated before the report.
struct Done {
  bool destroyCreator;
  bool cancel;
  std::string count;

  friend bool operator==(const Done&, const Done&) = default;
};

class CreatingTest : public testing::WorldTest {
 protected:
  CreatingTest() {
    // The test keeps its own share of the player's manager, so switching a booster there changes
    // what the world sees.
    world_->SetControlManager(control_);
    world_->SetEnemyControlManager(std::make_shared<Varnhold::Manager::DefaultControlManager>());
    radial_ = &stage::Object::Create("CreateProgress").AddComponent<stage::Image>();
    count_ = &radial_->GetObject().AddChild("Count").AddComponent<stage::Text>();
  }

  // A player's training object for swords, started with one unit of `seconds` and resumed.
  Creating& Queue(float seconds, std::optional<float> reduce = std::nullopt) {
    Entities::Creator& creator = Make<Entities::Creator>("Creator");
    Creating& creating = creator.GetObject().AddComponent<Creating>();
    const Creating::CreateButtonView button{radial_, [this] { ++cancelHidden_; }};
    creating.Initalize(FactionType::Ally, EntityType::Sword, &button,
                       [this](FactionType side, EntityType kind, const std::string& origin, bool destroyCreator,
                              bool cancel) {
                         // Side, kind and origin are the same for each report, so they are checked
                         // here and left out of the record.
                         EXPECT_EQ(side, FactionType::Ally);
                         EXPECT_EQ(kind, EntityType::Sword);
                         EXPECT_EQ(origin, "class_buy_done");
                         done_.push_back({destroyCreator, cancel, count_->GetText()});
                       });
    creating.IsAlly = true;
    // Set before StartCreate so that the cut already counts for the first unit.
    creating.Reduce = reduce;
    creating.StartCreate(seconds, 1);
    world_->AddEntity(creator);
    creating.Resume();
    return creating;
  }

  // Battle steps until the next report, at most `limit`; the number of steps taken.
  int StepsUntilDone(int limit) {
    const std::size_t before = done_.size();
    for (int step = 1; step <= limit; ++step) {
      Steps(1);
      if (done_.size() > before) return step;
    }
    return -1;
  }

  std::shared_ptr<Varnhold::Manager::DefaultControlManager> control_ =
      std::make_shared<Varnhold::Manager::DefaultControlManager>();
  stage::Image* radial_ = nullptr;
  stage::Text* count_ = nullptr;
  std::vector<Done> done_;
  int cancelHidden_ = 0;
};

TEST_F(CreatingTest, UnitsFinishInTurnAndTheLastOneLetsTheObjectGo) {
  Creating& creating = Queue(2.0F);
  creating.AddWaitMore(2);
  EXPECT_EQ(count_->GetText(), "3");
  // Two seconds are 120 steps; a unit finishes once its time is passed.
  for (int unit = 0; unit < 3; ++unit) EXPECT_EQ(StepsUntilDone(200), 121) << unit;
  // The label counts down to 2 and 1 and stays at 1 for the last unit, the only one whose report
  // lets the creator be destroyed.
  EXPECT_EQ(done_, (std::vector<Done>{{false, false, "2"}, {false, false, "1"}, {true, false, "1"}}));
  EXPECT_FALSE(creating.IsCreating());
  EXPECT_FALSE(radial_->GetObject().ActiveSelf());
  // The cancel button is hidden once for the whole queue, not once per unit.
  EXPECT_EQ(cancelHidden_, 1);
}

TEST_F(CreatingTest, TheRingEmptiesAsTheUnitNearsCompletion) {
  Queue(2.0F);
  // 60 steps are 1 s of the 2 s, which leaves half the ring.
  Steps(60);
  EXPECT_NEAR(radial_->FillAmount(), 0.5F, 0.01F);
}

TEST_F(CreatingTest, NoTrainingTimeFinishesOnTheFirstStepWithoutANaNRing) {
  Creating& creating = Queue(0.0F);
  // A second unit keeps the object busy after the first report, so the zero length is tried again
  // with a reduction set.
  creating.AddWaitMore(1);
  EXPECT_EQ(StepsUntilDone(5), 1);
  creating.Reduce = 2.0F;
  EXPECT_EQ(StepsUntilDone(5), 1);
  EXPECT_GE(radial_->FillAmount(), 0.0F);
  EXPECT_LE(radial_->FillAmount(), 1.0F);
}

TEST_F(CreatingTest, APausedObjectNeverAdvances) {
  Creating& creating = Queue(0.5F);
  creating.Pause();
  // 600 steps are 10 s, twenty times the training time.
  Steps(600);
  EXPECT_TRUE(done_.empty());
  creating.Resume();
  // The full 0.5 s, 30 steps, is still to go after the resume, so the pause used up none of it.
  EXPECT_EQ(StepsUntilDone(100), 30);
}

TEST_F(CreatingTest, CancellingTheOnlyUnitReportsACancelAndAStrayCancelNothing) {
  Creating& creating = Queue(2.0F);
  EXPECT_TRUE(creating.RemoveWait(1));
  EXPECT_EQ(done_, (std::vector<Done>{{true, true, ""}}));
  EXPECT_FALSE(creating.RemoveWait(1));
  // More steps than the 121 the unit would have taken, so a cancelled unit that kept training
  // would show up here.
  Steps(200);
  EXPECT_EQ(done_.size(), 1U);
}

TEST_F(CreatingTest, TheCutHoldsForTheUnitInTrainingAndDropsOnceTheEffectIsOff) {
  // The training effect is switched on under Miner although swords are being trained; the cut
  // depends on this entry.
  control_->EnableBooster(EntityType::Miner, Strategy::IDBooster::SpeedTraining, 50);
  Creating& creating = Queue(4.0F, 0.5F);
  creating.AddWaitMore(2);
  // 4 s cut by half are 2 s, or 120 steps and the one that passes them.
  EXPECT_EQ(StepsUntilDone(300), 121);
  EXPECT_EQ(creating.Reduce, 0.5F);
  // The second unit is already in training with its cut, so it still takes 121 steps. When it
  // finishes, the effect is found off and the cut is dropped, and the third unit takes the full 4
  // s: 240 steps and one more.
  control_->DisableBooster(EntityType::Miner, Strategy::IDBooster::SpeedTraining);
  EXPECT_EQ(StepsUntilDone(300), 121);
  EXPECT_FALSE(creating.Reduce.has_value());
  EXPECT_EQ(StepsUntilDone(300), 241);
}

}  // namespace
}  // namespace Engine::Components
