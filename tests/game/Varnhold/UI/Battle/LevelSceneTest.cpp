/*
 * Runs LevelScene on a built battle: the begin banner, stepping, speed and pause, music, waves,
 * remote switches and the single result. Open, OpenPlaced and OpenWithDialogs create the scene and
 * run twelve frames, after which the battle stands. Tests then act on the scene, as its buttons
 * do, or on World().LevelManager(), as the battle does, and check what comes out on the other
 * side. A test that opens several battles destroys the previous scene and runs a frame before the
 * next, since one scene at a time is the current one.
 */
#include "Varnhold/UI/Battle/LevelScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "Content/Dialogs/Battle/InBattleDialogTemplates.h"
#include "Engine/Manager/IGoldManager.h"
#include "Engine/Manager/ILevelManager.h"
#include "Varnhold/Dialog/Battle/DialogBeginGame.h"
#include "Varnhold/Manager/Audio/AudioManager.h"
#include "stage/core/SceneManager.h"
#include "stage/locale/Localization.h"
#include "stage/ui/Image.h"
#include "stage/ui/Text.h"
#include "Varnhold/UI/Battle/AutoCreator.h"
#include "Varnhold/UI/Battle/BlinkEffect.h"
#include "Varnhold/UI/Battle/ViewButton.h"
#include "Varnhold/UI/Battle/WaveAttack.h"
#include "stage/base/Log.h"
#include "stage/render/CameraRig.h"

namespace Varnhold::UI::Testing {
namespace {

using Engine::Manager::LevelMode;

// The opening methods set scene_ and view_ to the battle just opened. Both go stale when that
// scene is destroyed and hold good again only after the next opening.
class LevelSceneTest : public BattleTest {
 protected:
  // A battle scene on level 0, past its late set-up: the battle runs.
  LevelScene& Open() {
    UseUnits({EntityType::Miner, EntityType::Sword});
    scene_ = &stage::Object::Create("LevelScene").AddComponent<LevelScene>();
    Frames(12);
    view_ = scene_->GetLevelView();
    return *scene_;
  }
  // The same with the scene's widgets placed by `place` before it starts.
  LevelScene& OpenPlaced(const std::function<void(LevelScene&)>& place,
                         const std::vector<Manager::TemplateHandle>& dialogs = {}) {
    UseUnits({EntityType::Miner, EntityType::Sword}, dialogs);
    scene_ = &stage::Object::Create("LevelScene").AddComponent<LevelScene>();
    // Runs before the first frame, so the widgets are there when the scene sets itself up.
    place(*scene_);
    Frames(12);
    view_ = scene_->GetLevelView();
    return *scene_;
  }
  // With the in-battle dialogs' templates and a dialog canvas: the begin-game banner opens.
  LevelScene& OpenWithDialogs() {
    // The templates are registered before OpenPlaced passes them on with the units.
    Content::Dialogs::RegisterInBattleDialogTemplates();
    return OpenPlaced(
        [](LevelScene& scene) { scene.canvasDialog = &DialogCanvas(); },
        Content::Dialogs::InBattleDialogTemplates());
  }
  // A campaign whose levels 0 .. `last` are all of `mode`, the player starting with `army`
  // (miners, swords, ...), played at `last`.
  void PlayAt(int last, const std::string& mode, const std::string& army = "[2,1,0,0,0,0]") {
    // Writes the campaign as JSON text, one entry for each level from 0 up to the last, with a
    // comma before every entry but the first. PlayAt(1, "dual") gives two entries, levels 0 and 1,
    // both dual, and selects level 1. It has to come before the scene is opened.
    std::string levels = R"({"levels":[)";
    for (int level = 0; level <= last; ++level) {
      levels += (level > 0 ? "," : "") + std::string(R"({"level":)") + std::to_string(level) + R"(,"mode":")" + mode +
                R"(","starters":[{"faction":"ally","gold":500,"mine":2,"soldiers":)" + army + "}],"
                R"("soldiers":[2,3,0,0,0,0,0],"skills":[0,0,0,0,0,0,0],"reinforcements":[],)"
                R"("attack_waves":[[0,1,0,0,0,0,0],[0,1,0,0,0,0,0]],"attack_delay":20.0})";
    }
    config_->SetDefaultString("pve_level_v2", levels + "]}");
    levels_->Setlevel(last);
  }
  // The wave banner, the blood flash, the automatic buyer and its toggle, the view toggle.
  struct Widgets {
    // Stays null when Place is told to leave the wave banner out.
    WaveAttack* wave = nullptr;
    BlinkEffect* blood = nullptr;
    AutoCreator* creator = nullptr;
    ViewButton* view = nullptr;
  };
  // Creates the widgets and hands them to the scene, returning the same pointers for the test to
  // read. Without the wave, scene.waveAttack stays unset, which is the case of a defence battle
  // lacking its banner.
  Widgets Place(LevelScene& scene, bool withWave = true) {
    Widgets widgets;
    if (withWave) {
      auto& wave = stage::Object::Create("WaveAttack").AddComponent<WaveAttack>();
      wave.banner = &wave.GetObject().AddChild("Ribbon");
      wave.waveText = &wave.banner->AddComponent<stage::Text>();
      wave.clipSeconds = 1.5F;
      // The ribbon here and the blood flash below begin inactive, so that one found active was
      // switched on by the battle.
      wave.banner->SetActive(false);
      scene.waveAttack = widgets.wave = &wave;
    }
    stage::Object& flash = stage::Object::Create("BloodFlash");
    widgets.blood = &flash.AddComponent<BlinkEffect>();
    widgets.blood->blinker = &flash.AddComponent<stage::Image>();
    flash.SetActive(false);
    scene.blinkBlood = widgets.blood;
    stage::Object& toggle = stage::Object::Create("AutoButton");
    scene.autoCreator = widgets.creator = &toggle.AddComponent<AutoCreator>();
    scene.autoButton = &toggle;
    stage::Object& rig = stage::Object::Create("CameraRig");
    scene.cameraRig = &rig.AddComponent<stage::CameraRig>();
    scene.cameraRig->AddTarget(stage::Object::Create("PanTarget"), 1.0F, 0.0F);
    scene.viewButton = widgets.view = &stage::Object::Create("ViewButton").AddComponent<ViewButton>();
    return widgets;
  }
  // What a pause must hold: both treasuries, both armies and the training under way.
  struct Held {
    std::array<int, 2> golds;
    int allySwords, enemySwords, enemyMiners, allyMiners;
    // Defaulted, so a field added to Held joins the comparison by itself, as long as Now fills it.
    bool operator==(const Held&) const = default;
  };
  [[nodiscard]] Held Now() const {
    // The values are matched by position: after the gold come allied swords, enemy swords, enemy
    // miners and allied miners. The four counts are all ints, so two of them swapped would still
    // compile.
    return {World().GoldManager()->Golds(), Count(FactionType::Ally, EntityType::Sword),
            Count(FactionType::Enemy, EntityType::Sword), Count(FactionType::Enemy, EntityType::Miner),
            Count(FactionType::Ally, EntityType::Miner)};
  }
  // Opens a battle, orders one sword, and counts the running frames until it stands on the
  // field; after `pauseAfter` of them the battle is paused for `pauseFrames` frames, through
  // which nothing may change.
  int RunningFramesToTrainASword(int pauseAfter, int pauseFrames) {
    // Each call starts from a new battle, so that two runs can be compared frame by frame; the
    // frame after Destroy lets the old scene go first.
    if (scene_ != nullptr) scene_->GetObject().Destroy();
    Frame();
    LevelScene& scene = Open();
    const int swords = Count(FactionType::Ally, EntityType::Sword);
    // Slot 2 is the sword, as CreateButton::SlotType numbers them.
    scene.OnCreateButtonClicked(2);
    // The bound of 2000 keeps a sword that never arrives from hanging the test; the method then
    // returns -1.
    for (int frame = 1; frame <= 2000; ++frame) {
      Frame();
      if (Count(FactionType::Ally, EntityType::Sword) > swords) return frame;
      // Frames are counted from 1, so a pauseAfter of 0 matches none and the battle runs without a
      // pause.
      if (frame != pauseAfter) continue;
      scene.SetPause(true);
      const Held held = Now();
      // These frames are not added to the count, so the result is running time alone. A pause of
      // 600 frames after the third must give the same number as no pause.
      Frames(pauseFrames);
      EXPECT_EQ(Now(), held) << "the pause let the battle move";
      scene.SetPause(false);
    }
    return -1;
  }
  [[nodiscard]] static Dialog::DialogBeginGame* Banner() {
    return stage::SceneManager::Main().FindFirstObjectOfType<Dialog::DialogBeginGame>();
  }
  // The scene opened last, null until the first opening, which is why the loops below test it
  // before destroying it.
  LevelScene* scene_ = nullptr;
};

TEST_F(LevelSceneTest, TheBattleWaitsUnderTheBeginBannerAndStartsOnceATapHidesIt) {
  LevelScene& scene = OpenWithDialogs();
  CountSteps();
  Dialog::DialogBeginGame* banner = Banner();
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->title->GetText(), stage::Localization::Main().Translate("dual_mode"));
  EXPECT_EQ(banner->description->GetText(), stage::Localization::Main().Translate("destroy_enemy_statue"));
  banner->OnClickOutSide();  // during the fade-in: ignored
  // Enough frames for the fade-in to end. Finding the same banner afterwards shows that the early
  // tap neither closed it nor was kept for later.
  Frames(30);
  ASSERT_EQ(Banner(), banner);
  EXPECT_TRUE(scene.Pause());
  EXPECT_EQ(steps_, 0);
  banner->OnClickOutSide();
  Frames(30);
  EXPECT_EQ(Banner(), nullptr);
  EXPECT_FALSE(scene.Pause());
  EXPECT_GT(steps_, 0);
}

TEST_F(LevelSceneTest, TheAutoToggleIsOfferedFromLevel25OutsideDefenceAndTheBuyerActsOnRunningFrames) {
  struct Case {
    int level;
    const char* mode;
    bool offered;
  };
  // Levels 24 and 25 are the two sides of the threshold in a dual battle; the defence case at 25
  // shows that a sufficient level does not help in that mode.
  for (const Case& c : {Case{24, "dual", false}, Case{25, "dual", true}, Case{25, "defense", false}}) {
    SCOPED_TRACE(std::to_string(c.level) + c.mode);
    if (scene_ != nullptr) scene_->GetObject().Destroy();
    Frame();
    PlayAt(c.level, c.mode);
    Widgets widgets;
    LevelScene& scene = OpenPlaced([&](LevelScene& placed) { widgets = Place(placed); });
    EXPECT_EQ(scene.autoButton->ActiveSelf(), c.offered);
    EXPECT_FALSE(widgets.creator->Enable()) << "off at the start of every battle";
    EXPECT_EQ(widgets.creator->Soldiers(), (std::vector<int>{1, 2, 3, 4, 5}));
  }
  // Without a miner the buyer buys one, on running frames only.
  Widgets widgets;
  if (scene_ != nullptr) scene_->GetObject().Destroy();
  Frame();
  // An army of no miners and one sword, so that the buyer has something to buy on its first
  // running frame.
  PlayAt(0, "dual", "[0,1,0,0,0,0]");
  LevelScene& scene = OpenPlaced([&](LevelScene& placed) { widgets = Place(placed); });
  widgets.creator->SetEnable(true);
  // No frame has run since the buyer was switched on, so this is the gold before any purchase made
  // on a running frame.
  const int gold = World().GoldManager()->Golds()[0];
  scene.SetPause(true);
  Frames(5);
  EXPECT_EQ(World().GoldManager()->Golds()[0], gold) << "nothing is bought while paused";
  scene.SetPause(false);
  Frame();
  EXPECT_LT(World().GoldManager()->Golds()[0], gold);
}

TEST_F(LevelSceneTest, ADefenceWaveShowsItsBannerOnTheNextRunningFrameForTwiceTheClipsWholeSeconds) {
  PlayAt(0, "defense");
  Widgets widgets;
  OpenPlaced([&](LevelScene& placed) { widgets = Place(placed); });
  EXPECT_EQ(scene_->GetLevelMode(), LevelMode::Defense);
  // The report alone draws nothing; the banner appears with the running frame that follows.
  World().LevelManager()->ShowWave(2, 4);
  Frame();
  EXPECT_TRUE(widgets.wave->banner->ActiveSelf());
  EXPECT_EQ(widgets.wave->waveText->GetText(), "Wave 2/4");
  // The clip of 1.5 s counts as 1 whole second, and twice that is 2 s. After 101 frames, 1.68 s,
  // the banner still stands; after 131, 2.18 s, it is gone. Twice the unrounded clip would be 3 s,
  // and the last check would fail.
  Frames(100);  // 1.67 s
  EXPECT_TRUE(widgets.wave->banner->ActiveSelf());
  Frames(30);
  EXPECT_FALSE(widgets.wave->banner->ActiveSelf());
}

TEST_F(LevelSceneTest, ADefenceBattleWithoutItsWaveBannerIsAnErrorAsItIsBuiltAndPlaysOn) {
  // Set up before the scene is opened, because the error is logged while the battle is being
  // built.
  stage::ScopedLogCapture log;
  PlayAt(0, "defense");
  OpenPlaced([&](LevelScene& placed) { (void)Place(placed, false); });
  EXPECT_TRUE(log.Sink().Contains("The defence battle has no wave banner"));
  // A wave reported with no banner to show it must pass without stopping the battle.
  World().LevelManager()->ShowWave(1, 3);
  Frames(3);
  EXPECT_FALSE(scene_->Pause());
}

TEST_F(LevelSceneTest, TheBloodFlashFollowsItsRemoteSwitch) {
  for (const int on : {1, 0}) {
    SCOPED_TRACE(on);
    if (scene_ != nullptr) scene_->GetObject().Destroy();
    Frame();
    // Set anew before each opening, so that each of the two battles starts with its own switch.
    config_->SetDefaultString("function_config", R"({"blood_effect":)" + std::to_string(on) + "}");
    Widgets widgets;
    OpenPlaced([&](LevelScene& placed) { widgets = Place(placed); });
    World().LevelManager()->BlinkBlood();
    EXPECT_EQ(widgets.blood->IsBlinking(), on == 1);
  }
}

TEST_F(LevelSceneTest, TheViewToggleSetsTheScenesScrollLimits) {
  Widgets widgets;
  LevelScene& scene = OpenPlaced([&](LevelScene& placed) { widgets = Place(placed); });
  // The limits are noted before the press, since the release has to bring back exactly these.
  const float minX = scene.minScrollX;
  const float maxX = scene.maxScrollX;
  widgets.view->OnPointerDown();
  // The left limit moves by OffsetX but no further than the middle of the field, so it cannot pass
  // the right one. With limits 0 and 10 and an offset of 20, min(20, 5) gives 5.
  EXPECT_FLOAT_EQ(scene.minScrollX, std::min(minX + ViewButton::OffsetX, (minX + maxX) / 2.0F));
  widgets.view->OnPointerUp();
  EXPECT_FLOAT_EQ(scene.minScrollX, minX);
  EXPECT_FLOAT_EQ(scene.maxScrollX, maxX);
}

TEST_F(LevelSceneTest, EachModeOpensWithItsOwnTitleAndGoal) {
  struct Case {
    LevelMode mode;
    std::string_view title, description;
  };
  for (const Case& c : {Case{LevelMode::Dual, "dual_mode", "destroy_enemy_statue"},
                        Case{LevelMode::Defense, "defense_mode", "survive_attack"},
                        Case{LevelMode::Boss, "boss_mode", "destroy_statue_boss"}}) {
    // These are localization keys, not finished texts; the begin banner shows their translations.
    const LevelScene::BeginGameTexts texts = LevelScene::BeginGameTextsOf(c.mode);
    EXPECT_EQ(texts.title, c.title);
    EXPECT_EQ(texts.description, c.description);
  }
}

TEST_F(LevelSceneTest, TheBattleIsBuiltShortlyAfterTheStartAndThenRuns) {
  LevelScene& scene = Open();
  ASSERT_NE(view_, nullptr);
  EXPECT_TRUE(view_->Initialized());
  EXPECT_FALSE(scene.Pause());
  EXPECT_EQ(scene.SoldierCountAmount(), 3);
  EXPECT_EQ(LevelScene::Instance(), &scene);
  EXPECT_TRUE(Manager::ServiceLocator::HasService("LevelScene"));
}

TEST_F(LevelSceneTest, FramesStepTheBattleAtItsSpeedAndNotAtAllWhilePaused) {
  struct Case {
    bool paused;
    int speed;
    int steps;
  };
  LevelScene& scene = Open();
  CountSteps();
  std::vector<float> reported;
  // The handler writes to the vector declared above it. Locals are destroyed in reverse order, so
  // the connection ends before the vector does.
  const stage::ScopedConnection frames = scene.EventRunningFrame.Connect([&](float seconds) { reported.push_back(seconds); });
  // At speed 2 a frame makes two steps but still reports its time once. In the paused cases the
  // speed stays set, yet there are no steps, no report and a game speed of 0.
  for (const Case& c : {Case{false, 1, 1}, Case{false, 2, 2}, Case{true, 2, 0}, Case{true, 1, 0}}) {
    // The trace packs the case into one number: speed 2 while paused reads 21.
    SCOPED_TRACE(c.speed * 10 + static_cast<int>(c.paused));
    scene.SetSpeed(c.speed);
    scene.SetPause(c.paused);
    // Cleared after the two setters, so that the counts cover the single frame below and nothing
    // else.
    steps_ = 0;
    reported.clear();
    Frame();
    EXPECT_EQ(steps_, c.steps);
    // The running frame's time, before the speed factor: lessons count play time by it.
    EXPECT_EQ(reported, c.paused ? std::vector<float>{} : std::vector<float>{static_cast<float>(kFrameSeconds)});
    EXPECT_FLOAT_EQ(World().LevelManager()->GameSpeed(), c.paused ? 0.0F : static_cast<float>(c.speed));
  }
}

TEST_F(LevelSceneTest, APauseHoldsTrainingMiningAndTheOpponentAndTheBattleResumesWhereItStopped) {
  // The run without a pause is the yardstick for the one below.
  const int unpaused = RunningFramesToTrainASword(0, 0);
  // The sword must take longer than 3 frames, or it would be on the field before the pause begins
  // and the comparison would prove nothing. The -1 of a sword that never came fails here as well.
  ASSERT_GT(unpaused, 3);
  EXPECT_EQ(RunningFramesToTrainASword(3, 600), unpaused);
}

TEST_F(LevelSceneTest, APauseButtonWithoutItsDialogLeavesTheBattleRunning) {
  LevelScene& scene = Open();
  CountSteps();
  // Open gives the scene no dialog canvas, so the pause dialog has nowhere to appear.
  scene.OnPauseButtonClicked();
  Frame();
  EXPECT_FALSE(scene.Pause()) << "nothing could resume it";
  EXPECT_EQ(steps_, 1);
}

TEST_F(LevelSceneTest, AWaveReportedWhilePausedShowsOnTheFirstRunningFrame) {
  LevelScene& scene = Open();
  std::vector<std::pair<int, int>> shown;
  const stage::ScopedConnection banner = scene.EventShowWave.Connect([&](int wave, int total) { shown.emplace_back(wave, total); });
  scene.SetPause(true);
  // The report is held through the pause, not dropped: three paused frames show nothing, then one
  // running frame delivers the pair (2, 5) once.
  World().LevelManager()->ShowWave(2, 5);
  Frames(3);
  EXPECT_TRUE(shown.empty());
  scene.SetPause(false);
  Frame();
  EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{2, 5}}));
}

// Keeps the last music asked for; everything else is inert.
class MusicRecorder final : public Manager::AudioManager {
 public:
  // Writes into an optional that the fixture owns, because the recorder itself belongs to the
  // locator and the test keeps no pointer to it.
  explicit MusicRecorder(std::optional<Manager::Audio>& music) : music_(music) {}
  stage::Task<bool> Initialize() override { return stage::Task<bool>::FromResult(true); }
  stage::Event<bool>& EventMusicChanged() override { return changed_; }
  stage::Event<bool>& EventSFXChanged() override { return changed_; }
  bool MusicEnabled() const override { return true; }
  void SetMusicEnabled(bool) override {}
  bool SoundEnabled() const override { return true; }
  void SetSoundEnabled(bool) override {}
  void PlayMusic(Manager::Audio) override {}
  void StopMusic(std::function<void()>) override {}
  void ChangeMusic(Manager::Audio audio) override { music_ = audio; }
  void PauseMusic() override {}
  void ResumeMusic() override {}
  void PlaySound(Manager::Audio, const stage::Transform*) override {}
  void PlaySound(Manager::Audio, Engine::Entities::EntityType, const stage::Transform*) override {}
  int PlayLoopSound(Manager::Audio, const stage::Transform*) override { return -1; }
  void StopLoopSound(int) override {}

 private:
  std::optional<Manager::Audio>& music_;
  stage::Event<bool> changed_;
};

class LevelSceneMusicTest : public LevelSceneTest {
 protected:
  LevelSceneMusicTest() {
    // Registered in the constructor, which GoogleTest runs before SetUp, so the recorder is in
    // place before a scene opens and asks for its first music.
    Manager::ServiceLocator::Register<Manager::AudioManager>(std::make_unique<MusicRecorder>(music_));
  }
  std::optional<Manager::Audio> music_;
};

TEST_F(LevelSceneMusicTest, ADefenceLevelHasItsOwnMusicWhileNeitherSideAttacks) {
  levels_->Setlevel(2);
  LevelScene& scene = Open();
  // Level 2 has to be a defence level for this test to mean anything; if the level data changes,
  // it stops here and not at the music checks.
  ASSERT_EQ(scene.GetLevelMode(), LevelMode::Defense);
  // Each wave marches on the player as it is sent; held back, the defence music plays.
  World().LevelManager()->EnemyDefense();
  EXPECT_EQ(music_, Manager::Audio::PlayingDefense);
  World().LevelManager()->EnemyAttack();
  EXPECT_EQ(music_, Manager::Audio::PlayingAttack);
}

TEST_F(LevelSceneMusicTest, TheMusicFollowsTheModeAnAttackOfEitherSideAndTheBoss) {
  using Manager::Audio;
  std::optional<Audio>& music = music_;
  LevelScene& scene = Open();
  EXPECT_EQ(music, Audio::PlayingDual) << "a duel opens on its mode's music";
  struct Case {
    std::function<void()> act;
    Audio expected;
  };
  // The acts share one battle, so each starts from what the last one left. The player returns to
  // defence before the enemy attacks, which leaves the enemy as the only attacker, and the boss
  // comes near the end because after it an attack no longer brings the attack music.
  for (const Case& c : {Case{[&] { scene.OnAttackButtonClicked(); }, Audio::PlayingAttack},
                        Case{[&] { scene.OnDefenseButtonClicked(); }, Audio::PlayingDual},
                        Case{[&] { World().LevelManager()->EnemyAttack(); }, Audio::PlayingAttack},
                        Case{[&] { World().LevelManager()->EnemyDefense(); }, Audio::PlayingDual},
                        Case{[&] { (void)view_->CreateBoss(FactionType::Enemy, ""); }, Audio::PlayingReforce},
                        Case{[&] { scene.OnAttackButtonClicked(); }, Audio::PlayingReforce}}) {
    SCOPED_TRACE(static_cast<int>(c.expected));
    // Emptied before each act, so the expected track must come from a request made by that act.
    // The last case thus needs the boss music to be asked for again.
    music.reset();
    c.act();
    EXPECT_EQ(music, c.expected);
  }
}

TEST_F(LevelSceneTest, TheCameraTargetStaysOnTheFieldEvenWhenTheFieldIsNarrow) {
  struct Case {
    float x, minX, maxX, expected;
  };
  // The last two cases have crossed limits, 3 on the left and 1 on the right, as on a field
  // narrower than the view. Both 5 and -9 then give the left limit, 3; std::clamp has no defined
  // result for such a pair.
  for (const Case& c : {Case{5.0F, 0.0F, 10.0F, 5.0F}, Case{-3.0F, 0.0F, 10.0F, 0.0F}, Case{12.0F, 0.0F, 10.0F, 10.0F},
                        Case{5.0F, 3.0F, 1.0F, 3.0F}, Case{-9.0F, 3.0F, 1.0F, 3.0F}}) {
    EXPECT_FLOAT_EQ(LevelScene::ClampScroll(c.x, c.minX, c.maxX), c.expected) << c.x << " " << c.minX << " " << c.maxX;
  }
}

TEST_F(LevelSceneTest, ABattleEndsOnceWhateverReportsFollow) {
  LevelScene& scene = Open();
  // Read before the reports, so that a bonus paid twice would show in the sum at the end.
  const int coins = store_->Coins();
  int results = 0;
  const stage::ScopedConnection ended = scene.EventLevelCompleted.Connect([&](bool) { ++results; });
  // Three reports arrive with no frame between them, the last contradicting the others, so the
  // first must close the battle at once and not on the next frame.
  World().LevelManager()->LevelCompleted(true);
  World().LevelManager()->LevelCompleted(true);
  World().LevelManager()->LevelCompleted(false);
  EXPECT_EQ(results, 1);
  EXPECT_TRUE(scene.GetIsEnd());
  EXPECT_TRUE(scene.Pause());
  // One level finished, its coins paid once.
  EXPECT_EQ(levels_->GetLastLevel(), 1);
  EXPECT_EQ(store_->Coins(), coins + levels_->GetBonusCoins(true));
}

TEST_F(LevelSceneTest, TheFirstStatueToFallDecidesTheResult) {
  struct Case {
    FactionType first;
    bool win;
  };
  for (const Case& c : {Case{FactionType::Enemy, true}, Case{FactionType::Ally, false}}) {
    SCOPED_TRACE(c.win);
    if (scene_ != nullptr) scene_->GetObject().Destroy();
    Frame();
    LevelScene& scene = Open();
    std::vector<bool> results;
    const stage::ScopedConnection ended = scene.EventLevelCompleted.Connect([&](bool win) { results.push_back(win); });
    // With the enemy's statue first, the second is the ally's, so the calls below report false and
    // then true. Only the true may arrive, as the statue that began to fall first decides.
    const FactionType second = c.first == FactionType::Ally ? FactionType::Enemy : FactionType::Ally;
    scene.OnStatueStartToFall(c.first);
    scene.OnStatueStartToFall(second);
    // The later statue's fall ends first: its report does not count.
    World().LevelManager()->LevelCompleted(second == FactionType::Enemy);
    World().LevelManager()->LevelCompleted(c.win);
    EXPECT_EQ(results, std::vector<bool>{c.win});
  }
}

TEST_F(LevelSceneTest, OnlyTheFirstStatueFallDecidesWhoIsWiped) {
  LevelScene& scene = Open();
  scene.OnStatueStartToFall(FactionType::Enemy);
  // Comes in the same frame as the enemy's fall and must not replace it: the enemy's swords are
  // the ones gone three frames later.
  scene.OnStatueStartToFall(FactionType::Ally);
  Frames(3);
  EXPECT_EQ(Count(FactionType::Enemy, EntityType::Sword), 0);
  EXPECT_TRUE(World().LevelManager()->StatueFall());
}

TEST_F(LevelSceneTest, ADestroyedSceneLeavesTheRegistryAndTheBattleObjects) {
  LevelScene& scene = Open();
  scene.GetObject().Destroy();
  // Lets the destruction finish. After it the three ways to reach the scene, the service name,
  // Instance and the engine's Current, must all come up empty, or later code would get a pointer
  // to a scene that is gone.
  Frame();
  EXPECT_FALSE(Manager::ServiceLocator::HasService("LevelScene"));
  EXPECT_EQ(LevelScene::Instance(), nullptr);
  EXPECT_EQ(Engine::Manager::ILevelScene::Current(), nullptr);
}

}  // namespace
}  // namespace Varnhold::UI::Testing
