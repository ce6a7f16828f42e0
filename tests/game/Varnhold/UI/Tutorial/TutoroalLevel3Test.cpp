/*
 * Takes the retreat and attack lesson through its steps in a running battle. The enemy's attack
 * brings up the retreat overlay, the retreat button starts a count of deaths among the enemies
 * then alive, the second such death brings up the attack overlay, and the attack button ends the
 * lesson. Each event is followed by a few frames, because the lesson notices it only while frames
 * run.
 */
#include "Varnhold/UI/Tutorial/TutoroalLevel3.h"

#include <gtest/gtest.h>

#include "LessonFixture.h"
#include "Varnhold/UI/Battle/LevelScene.h"

namespace Varnhold::UI::Testing {
namespace {

using Step = TutoroalLevel3::Step;

class TutoroalLevel3Test : public LessonTest {
 protected:
  // A campaign battle at `level` holding the lesson and its two overlays.
  TutoroalLevel3& Open(int level, const char* setting = R"({"use_booster_tutorial":1,"retreat_attack_tutorial":0})") {
    // The setting and the level come before the component, since the lesson compares them to
    // decide whether to run. The default setting names level 0, so Open(0) gives a running lesson.
    config_->SetDefaultString(kLessonLevelsKey, setting);
    levels_->Setlevel(level);
    UseUnits({EntityType::Miner, EntityType::Sword});
    stage::Object& object = stage::Object::Create("LevelScene");
    scene_ = &object.AddComponent<LevelScene>();
    lesson_ = &object.AddComponent<TutoroalLevel3>();
    lesson_->m_LevelScene = scene_;
    lesson_->m_WidgetTutorialLevel2Step1 = &stage::Object::Create("RetreatOverlay");
    lesson_->m_WidgetTutorialLevel2Step3 = &stage::Object::Create("AttackOverlay");
    // Hidden at first, so that an active overlay can only be the lesson's doing.
    lesson_->m_WidgetTutorialLevel2Step1->SetActive(false);
    lesson_->m_WidgetTutorialLevel2Step3->SetActive(false);
    Frames(12);
    // Read only after the frames above, when the scene has had time to make its view; the test
    // still checks it for null.
    view_ = scene_->GetLevelView();
    return *lesson_;
  }
  // The enemy soldiers alive at the moment of the call, as a list that does not grow or shrink
  // afterwards. Soldiers without a faction component are left out.
  [[nodiscard]] std::vector<Engine::Entities::Soldier*> Enemies() const {
    std::vector<Engine::Entities::Soldier*> enemies;
    for (auto* soldier : World().FindEntities<Engine::Entities::Soldier>()) {
      const auto* faction = soldier->GetObject().GetComponent<Engine::Components::FactionComponent>();
      if (faction != nullptr && faction->Faction() == FactionType::Enemy && soldier->IsAlive()) enemies.push_back(soldier);
    }
    return enemies;
  }

  LevelScene* scene_ = nullptr;
  TutoroalLevel3* lesson_ = nullptr;
};

TEST_F(TutoroalLevel3Test, TheLessonRunsOnlyInTheLevelItsSettingNames) {
  // With the built-in setting the lesson is level 2's; a missing member reads 0.
  ExpectRunsOnlyAt<TutoroalLevel3>({{R"({"use_booster_tutorial":1,"retreat_attack_tutorial":2})", 2, true},
                                    {R"({"use_booster_tutorial":1,"retreat_attack_tutorial":2})", 1, false},
                                    {R"({"use_booster_tutorial":1,"retreat_attack_tutorial":2})", 0, false},
                                    {R"({"use_booster_tutorial":1})", 0, true},
                                    {R"({"use_booster_tutorial":1})", 2, false}});
}

TEST_F(TutoroalLevel3Test, RetreatThenTwoOfTheEnemiesThenOnFieldThenTheCounterAttack) {
  TutoroalLevel3& lesson = Open(0);
  ASSERT_NE(view_, nullptr);
  Frames(3);
  EXPECT_EQ(lesson.CurrentStep(), Step::Wait);
  // Starts the attack directly, so the test does not depend on when the opponent would choose to.
  view_->EnemyAttack();
  Frames(2);
  EXPECT_EQ(lesson.CurrentStep(), Step::Retreat);
  EXPECT_TRUE(lesson.m_WidgetTutorialLevel2Step1->ActiveSelf());
  scene_->OnRetreatButtonClicked();
  Frames(2);
  EXPECT_EQ(lesson.CurrentStep(), Step::Deaths);
  EXPECT_FALSE(lesson.m_WidgetTutorialLevel2Step1->ActiveSelf());

  // Taken while the lesson is already in its Deaths step, so these are soldiers it counts.
  const auto counted = Enemies();
  // Two are needed because the test kills entries 0 and 1 below.
  ASSERT_GE(counted.size(), 2U);
  counted[0]->KillMe();
  // A soldier made after the step began does not count.
  auto* later = view_->CreateNewEntity(EntityType::Sword, FactionType::Enemy, LevelView::kClassBuyDone, std::nullopt, false);
  ASSERT_NE(later, nullptr);
  later->KillMe();
  Frames(3);
  // Two enemies are dead by now, but only counted[0] was there when the step began. Had the later
  // one counted, the lesson would have reached Attack.
  EXPECT_EQ(lesson.CurrentStep(), Step::Deaths);
  // The second death that counts, which completes the pair and moves the lesson on.
  counted[1]->KillMe();
  Frames(2);
  EXPECT_EQ(lesson.CurrentStep(), Step::Attack);
  EXPECT_TRUE(lesson.m_WidgetTutorialLevel2Step3->ActiveSelf());
  scene_->OnAttackButtonClicked();
  Frames(2);
  EXPECT_EQ(lesson.CurrentStep(), Step::Done);
  EXPECT_FALSE(lesson.m_WidgetTutorialLevel2Step3->ActiveSelf());
}

}  // namespace
}  // namespace Varnhold::UI::Testing
