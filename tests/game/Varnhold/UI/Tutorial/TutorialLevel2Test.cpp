/*
 * Plays the booster lesson in a battle scene. After 15 s of counted play a miner booster is
 * granted and the first overlay shown; a tap on the booster button swaps it for the second, and a
 * tap on the miner booster closes that and later brings the hidden speed toggle back. Tests that
 * play call Open first, since it fills the pointers they use, and then move time in frames of a
 * sixtieth of a second.
 */
#include "Varnhold/UI/Tutorial/TutorialLevel2.h"

#include <gtest/gtest.h>

#include "Engine/Manager/ILevelManager.h"
#include "LessonFixture.h"
#include "Varnhold/Manager/PlayerData/DefaultBoosterStoreManager.h"
#include "Varnhold/Manager/PlayerData/Record.h"
#include "Varnhold/UI/Battle/BoosterContainer.h"
#include "Varnhold/UI/Battle/LevelScene.h"
#include "Varnhold/UI/Tutorial/WidgetTutorialLevel2.h"

namespace Varnhold::UI::Testing {
namespace {

using Engine::Strategy::BoosterType;
using Phase = TutorialLevel2::Phase;

class TutorialLevel2Test : public LessonTest {
 protected:
  TutorialLevel2Test() {
    auto stock = std::make_unique<Manager::DefaultBoosterStoreManager>(*data_);
    // Taken before the locator becomes the owner, so that the tests can still read the stock.
    stock_ = stock.get();
    Manager::ServiceLocator::Register(std::move(stock));
  }

  // A campaign battle at level 0 holding the lesson, with a stand-in speed toggle it hides.
  TutorialLevel2& Open() {
    // The lesson's own member names level 0, the level this battle is played at. It is set before
    // the component is added, so the lesson finds it when it starts.
    config_->SetDefaultString(kLessonLevelsKey, R"({"use_booster_tutorial":0,"retreat_attack_tutorial":2})");
    UseUnits({EntityType::Miner, EntityType::Sword});
    stage::Object& object = stage::Object::Create("LevelScene");
    scene_ = &object.AddComponent<LevelScene>();
    lesson_ = &object.AddComponent<TutorialLevel2>();
    lesson_->m_LevelScene = scene_;
    control_ = &stage::Object::Create("SpeedToggle");
    scene_->buttonSpeed = control_;
    // Both overlays start hidden, so one that is active later was shown by the lesson.
    for (auto* overlay : {&overlay1_, &overlay2_}) {
      *overlay = &stage::Object::Create("Overlay");
      (*overlay)->SetActive(false);
    }
    lesson_->m_WidgetTutorialLevel2Step1 = overlay1_;
    lesson_->m_WidgetTutorialLevel2Step2 = overlay2_;
    stage::Object& closing = stage::Object::Create("Closing");
    lesson_->m_WidgetTutorialLevel2Step3 = &closing.AddComponent<WidgetTutorialLevel2Step3>();
    closing.SetActive(false);
    // Lets the scene and the lesson start with all parts assigned.
    Frames(12);
    return *lesson_;
  }
  // Running frames of play worth `seconds` before the speed factor.
  void Play(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

  Manager::DefaultBoosterStoreManager* stock_ = nullptr;
  LevelScene* scene_ = nullptr;
  TutorialLevel2* lesson_ = nullptr;
  stage::Object* control_ = nullptr;
  stage::Object* overlay1_ = nullptr;
  stage::Object* overlay2_ = nullptr;
};

TEST_F(TutorialLevel2Test, TheLessonRunsOnlyInTheLevelItsSettingNames) {
  // The last case leaves out the lesson's member, which then reads as 0, so the lesson runs at
  // level 0.
  ExpectRunsOnlyAt<TutorialLevel2>({{R"({"use_booster_tutorial":1,"retreat_attack_tutorial":2})", 1, true},
                                    {R"({"use_booster_tutorial":1,"retreat_attack_tutorial":2})", 2, false},
                                    {R"({"retreat_attack_tutorial":2})", 0, true}});
}

TEST_F(TutorialLevel2Test, FifteenSecondsOfPlayCountWhateverTheSpeedAndNotWhilePaused) {
  TutorialLevel2& lesson = Open();
  EXPECT_FALSE(control_->ActiveSelf()) << "hidden from the start";
  scene_->SetSpeed(2);
  // 600 frames. If the double speed counted, this would be 20 s and the lesson would already have
  // moved on.
  Play(10.0);
  scene_->SetPause(true);
  // These 20 s alone would pass the limit if the pause did not stop the count.
  Play(20.0);
  scene_->SetPause(false);
  EXPECT_EQ(lesson.CurrentPhase(), Phase::Waiting) << "double speed and pauses do not shorten it";
  EXPECT_NEAR(lesson.TimeProgress(), 10.0F, 0.1F);
  // 10 s and 5.2 s make 15.2 s, just over the 15 s needed.
  Play(5.2);
  EXPECT_EQ(lesson.CurrentPhase(), Phase::BoosterButton);
  EXPECT_EQ(stock_->GetBoosterValue(BoosterType::MinerHarder), 1);
  // The record reads 1 from the grant until the miner booster is tapped, then 0 again.
  EXPECT_EQ(Manager::Record::Tutorial2BoosterMineHarderRetrack(), 1);
  EXPECT_TRUE(overlay1_->ActiveSelf());

  lesson.OnBoosterButtonClicked();
  Frames(2);
  EXPECT_EQ(lesson.CurrentPhase(), Phase::MinerBooster);
  EXPECT_FALSE(overlay1_->ActiveSelf());
  EXPECT_TRUE(overlay2_->ActiveSelf());
  lesson.OnBoosterMinerClicked();
  Frames(2);
  EXPECT_EQ(Manager::Record::Tutorial2BoosterMineHarderRetrack(), 0);
  EXPECT_FALSE(overlay2_->ActiveSelf());
  // 2.8 s and the two frames above make about 2.83 s, still short of 3 s; the 0.4 s that follow
  // bring it to about 3.23 s.
  Play(2.8);
  EXPECT_FALSE(control_->ActiveSelf()) << "the controls come back 3 s after the miner booster's tap";
  Play(0.4);
  EXPECT_TRUE(control_->ActiveSelf());
  EXPECT_EQ(lesson.CurrentPhase(), Phase::Done);
}

TEST_F(TutorialLevel2Test, AFallenStatueStopsTheCountSoNothingIsGrantedAfterTheBattle) {
  TutorialLevel2& lesson = Open();
  Play(10.0);
  scene_->OnStatueStartToFall(FactionType::Enemy);
  // 20 s in all, so without the fallen statue the booster would have been granted at 15 s.
  Play(10.0);
  EXPECT_EQ(lesson.CurrentPhase(), Phase::Waiting);
  EXPECT_EQ(stock_->GetBoosterValue(BoosterType::MinerHarder), 0);
  EXPECT_EQ(Manager::Record::Tutorial2BoosterMineHarderRetrack(), 0);
}

}  // namespace
}  // namespace Varnhold::UI::Testing
