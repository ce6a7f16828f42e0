// The controller of the campaign battle scene: it loads the current level, instantiates the
// battlefield of the level's mode and has its view build the battle, drives the battle every
// running frame (speed, the fallen side wiped, the camera target kept on the field), forwards the
// player's commands and orders, and ends the battle once. Battle objects reach it as the current
// ILevelScene; the registry holds it as "LevelScene" while it lives. The tutorial and the online
// battle derive from it; every callback it hands out calls its virtual operations through it.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Manager/ILevelScene.h"
#include "Engine/Manager/LevelMode.h"
#include "Varnhold/Manager/Startup/IService.h"
#include "Varnhold/UI/Battle/LevelSceneEnd.h"
#include "Varnhold/UI/Battle/SceneCallback.h"
#include "stage/base/DateTime.h"
#include "stage/base/Event.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"

namespace Varnhold::Manager {
class AudioManager;
}
namespace stage {
class Button;
class CameraRig;
class Image;
class RectTransform;
}

namespace Varnhold::UI {

class AdSoldiers;
class AutoCreator;
class BlinkEffect;
class CreateButton;
class GameplayBanner;
class ViewButton;
class WaveAttack;
class GoldBar;
class ReforcementButton;
class SoldierCount;
class LevelView;

class LevelScene : public stage::ComponentOf<LevelScene>,
                   public Manager::IService,
                   public Engine::Manager::ILevelScene,
                   public LevelSceneEnd {
 public:
  static constexpr std::string_view kServiceName = "LevelScene";
  static constexpr double kLateInitSeconds = 0.1;
  // The battlefield stands this far above the screen's lower-left corner.
  static constexpr float kBattlefieldRaise = 1.5F;
  static constexpr double kWarningSeconds = 1.0;
  // The first level that offers the auto toggle.
  static constexpr int kAutoCreatorLevel = 25;

  LevelScene() = default;
  LevelScene(const LevelScene& other);
  ~LevelScene() override;

  // The running battle scene; null outside a battle.
  [[nodiscard]] static LevelScene* Instance();

  // Scene fields, set by the scene's author (the battle screen's widgets bind to the events below).
  std::array<stage::Handle<stage::Object>, 4> backgroundLayers;
  float minScrollX = 0.0F;
  float maxScrollX = 0.0F;
  std::vector<CreateButton*> createButtons;
  stage::Handle<stage::Component> creatingBonus;
  stage::Handle<GoldBar> goldBar;
  // Retreat, defence and attack, with the highlight shown while the order stands.
  std::array<stage::Handle<stage::Button>, 3> commandButtons;
  std::array<stage::Handle<stage::Image>, 3> highLights;
  // Every dialog of the battle is shown on it.
  stage::Handle<stage::Object> canvasDialog;
  stage::Handle<SoldierCount> soldierCount;
  // The camera rig; its first target is the pan target the player drags.
  stage::Handle<stage::CameraRig> cameraRig;
  stage::Handle<stage::Object> PanTarget;
  // The ad-soldier offer and the reinforcement call; either may be absent.
  stage::Handle<AdSoldiers> adSoldiersButton;
  stage::Handle<ReforcementButton> reforcementButton;
  // The battle screen's toggles and effects, each optional: the zoom toggle and the background
  // panel it shrinks (none when the background is drawn in the world), the automatic buyer and
  // its toggle, the blood flash, the wave banner of defence battles.
  stage::Handle<ViewButton> viewButton;
  stage::Handle<stage::RectTransform> background;
  stage::Handle<AutoCreator> autoCreator;
  stage::Handle<stage::Object> autoButton;
  stage::Handle<BlinkEffect> blinkBlood;
  stage::Handle<WaveAttack> waveAttack;
  // The speed toggle and the gem-video button, hidden with the view toggle during the booster
  // lesson; either may be absent.
  stage::Handle<stage::Object> buttonSpeed;
  stage::Handle<stage::Object> buttonAdsGem;
  // On an object of its own, which quitting destroys; switched off while dialogs are open.
  stage::Handle<GameplayBanner> gameplayBanner;

  // What the battle screen's banner, booster bar and toggles show.
  stage::Event<int, int> EventShowWave;
  stage::Event<Engine::Strategy::BoosterType, float> EventBoosterProcess;
  stage::Event<> EventDisableButtons;
  stage::Event<bool> EventLevelCompleted;
  // Each running frame, with its time before the speed factor: lessons count play time by it.
  stage::Event<float> EventRunningFrame;

  [[nodiscard]] stage::Task<bool> Initialize() override { return stage::Task<bool>::FromResult(true); }

  [[nodiscard]] bool Pause() const { return pause_; }
  void SetPause(bool pause) override;
  // The speed toggle's factor (1 or 2): frame time is multiplied by it.
  [[nodiscard]] int Speed() const { return speed_; }
  void SetSpeed(int speed);
  [[nodiscard]] int Level() const { return level_; }
  [[nodiscard]] Engine::Manager::LevelMode GetLevelMode() const { return levelMode_; }
  [[nodiscard]] LevelView* GetLevelView() const { return levelView_.Get(); }
  [[nodiscard]] bool GetIsEnd() const { return isEnd_; }
  void SetIsEnd(bool isEnd) { isEnd_ = isEnd; }
  [[nodiscard]] stage::DateTime StartTime() const { return startTime_; }
  [[nodiscard]] stage::Object* GetDialogCanvas() const { return canvasDialog.Get(); }
  [[nodiscard]] int SoldierCountAmount() const { return soldierCount_; }
  [[nodiscard]] int SoldierCountMax() const { return maxSoldier_; }
  void AddActionRunOnInitCompleted(std::function<void()> action);

  virtual void LoadLevel();
  virtual void LoadBackground();
  virtual void SetMenuSoldier();
  // The begin-game banner over the paused battle; its hiding starts the battle.
  virtual void OnShowDialogBeginGame();
  // The end of a battle (OnLevelCompleted, ShowDialogLevelComplete, GoToMainMenu, OnRestart,
  // OnQuit) comes from LevelSceneEnd.
  virtual void OnPauseButtonClicked();
  virtual void OnCreateButtonClicked(int slot);
  virtual void OnCancelCreateButtonClicked(int slot);
  virtual void OnRetreatButtonClicked();
  virtual void OnDefenseButtonClicked();
  virtual void OnAttackButtonClicked();
  void OnBoosterClicked(Engine::Strategy::BoosterType type);
  // The warning that the enemy has called its reinforcements, hidden again a moment after it has
  // shown.
  void ShowDialogReinforcements();
  // Switches the gameplay banner, when the scene has one.
  void SwitchGameplayBanner(bool on) const;
  void ShowVictory() { OnLevelCompleted(true); }
  void ShowDefeated() { OnLevelCompleted(false); }
  void OnViewOnOff(float minX, float maxX);
  // Around the booster lesson: the view and speed toggles, the gem-video button and the
  // ad-soldier offer are hidden, then given back (the offer only when it was on for this battle).
  void StartTutorial();
  void FinishTutorial();

  // ILevelScene: latched, the first fall decides.
  void OnStatueStartToFall(Engine::Entities::FactionType faction) override;
  void OnStatueDestroy() override;

  // The begin-game banner's localisation keys for a level mode.
  struct BeginGameTexts {
    std::string_view title;
    std::string_view description;
  };
  [[nodiscard]] static BeginGameTexts BeginGameTextsOf(Engine::Manager::LevelMode mode);

  // The pan limit within [min, max]; when the field is narrower than the screen (max below
  // min) it stays at the lower limit.
  [[nodiscard]] static float ClampScroll(float x, float minX, float maxX);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void SetUpSceneCallBack();
  void LateInit();
  // Once the battle is built: the ad-soldier offer when switched on, the reinforcement call.
  void InitOffers();
  void ChangeMusic(Engine::Manager::ControlCommand ally, Engine::Manager::ControlCommand enemy, bool hasBoss);
  void ShowWave(int wave, int total);
  // The automatic buyer on the built battle, its toggle offered from level 25 outside defence.
  void InitAutoCreator();
  void InitViewButton();
  // The level manager's call for the blood flash, when the remote switch allows it.
  void BlinkBlood();
  void SetAnimationSpeed(float speed) const;
  void SetSoldierCount(int amount);
  void SetCommandButtons(Engine::Manager::ControlCommand command);
  [[nodiscard]] Manager::AudioManager* Audio() const;

  // For the scenes that derive from it and load a battle of their own.
  void SetLevel(int level) { level_ = level; }
  void SetLevelMode(Engine::Manager::LevelMode mode) { levelMode_ = mode; }
  // Instantiates `battlefield` under the scene at the screen's lower-left corner raised by
  // kBattlefieldRaise and takes its level view (null when it holds none).
  LevelView* PlaceBattlefield(const stage::Object& battlefield);
  // The four background layers of that background number.
  void LoadBackgroundNumber(int index);

  // LevelSceneEnd: what the end of the battle needs of the scene.
  [[nodiscard]] stage::Canvas* ResultCanvas() const override;
  [[nodiscard]] double BattleStartSeconds() const override { return startSeconds_; }
  [[nodiscard]] stage::Liveness SceneLife() const override { return Life(); }
  void OnBattleEnded(bool win) override;
  void DestroyGameplayBanner() override;

 public:
  // Once a statue has fallen first, a report of the other side's later fall does not decide the
  // battle; the end itself is latched once by LevelSceneEnd.
  void OnLevelCompleted(bool win) override;

 private:
  stage::Handle<LevelView> levelView_;
  std::vector<std::function<void()>> onInitCompleted_;
  stage::DateTime startTime_{};
  // The steady clock at the start: the victory's stars count the battle's length from it.
  double startSeconds_ = 0.0;
  bool isEnd_ = false;
  bool pause_ = true;
  bool statueFallen_ = false;
  Engine::Entities::FactionType statueFallFaction_ = Engine::Entities::FactionType::Unknown;
  bool showWaveAttack_ = false;
  // What the booster lesson hid, to give back when it has finished.
  std::vector<stage::Handle<stage::Object>> lessonHidden_;
  bool lessonHidOffer_ = false;
  std::pair<int, int> waveInfo_{0, 0};
  int speed_ = 1;
  int soldierCount_ = 0;
  int maxSoldier_ = 0;
  int level_ = 0;
  Engine::Manager::LevelMode levelMode_ = Engine::Manager::LevelMode::Dual;
};

}  // namespace Varnhold::UI
