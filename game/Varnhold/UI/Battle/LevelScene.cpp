/*
 * Runs one battle from scene creation to its end: it builds the battlefield for the stored level,
 * steps the battle world from the frame update and turns taps into calls on the level view.
 * Start-up is staged: OnCreate registers the scene and pauses it, OnStart schedules LateInit,
 * LateInit builds the level, and the closing of the begin dialog lifts the pause. The level view
 * reports back through a struct of callbacks for gold, soldier count, music, waves and the result.
 * These paths share the pause flag, the speed, the soldier count and the faction of the first
 * statue to fall.
 */
#include "Varnhold/UI/Battle/LevelScene.h"

#include <algorithm>
#include <exception>

#include "Content/Battle/Battlefield.h"
#include "Engine/Components/SkeletonAnimation.h"
#include "Engine/Entities/Ghost.h"
#include "Engine/Manager/ILevelManager.h"
#include "Engine/Manager/LevelList.h"
#include "Engine/Manager/LevelListTexts.h"
#include "Engine/Strategy/Level/EnemyStrategy.h"
#include "Engine/Utils/PhysicsUtils.h"
#include "Varnhold/Analytics/AnalyticsController.h"
#include "Varnhold/Analytics/GameplayStatistical.h"
#include "Varnhold/Analytics/Time.h"
#include "Varnhold/Dialog/Battle/DialogBeginGame.h"
#include "Varnhold/Dialog/Battle/DialogPause.h"
#include "Varnhold/Manager/Audio/AudioManager.h"
#include "Varnhold/Manager/Config/ConfigManager.h"
#include "Varnhold/Manager/PlayerData/BonusManager.h"
#include "Varnhold/Manager/PlayerData/GameDifficultManager.h"
#include "Varnhold/Manager/PlayerData/LevelStoreManager.h"
#include "Varnhold/Manager/PlayerData/StoreManager.h"
#include "Varnhold/Manager/Scenes/Loading.h"
#include "Varnhold/Manager/Scenes/PrefabManager.h"
#include "Varnhold/Manager/Scenes/SceneLoader.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/Manager/Storage/PlayerPrefs.h"
#include "Varnhold/Manager/Upgrade/UpgradeQueue.h"
#include "Varnhold/Manager/PlayerData/UpgradeManager.h"
#include "Varnhold/Scene/Menu/MainMenu.h"
#include "Varnhold/Scene/Upgrade/UpgradeScene.h"
#include "Varnhold/UI/Battle/AdSoldiers.h"
#include "Varnhold/UI/Battle/CreateButton.h"
#include "Varnhold/UI/Battle/WaveAttack.h"
#include "Varnhold/UI/Battle/ViewButton.h"
#include "Varnhold/UI/Battle/BlinkEffect.h"
#include "Varnhold/UI/Battle/AutoCreator.h"
#include "Varnhold/UI/Battle/GoldBar.h"
#include "Varnhold/UI/Battle/SoldierCount.h"
#include "Varnhold/UI/Battle/LevelView.h"
#include "Varnhold/UI/Battle/ReforcementButton.h"
#include "Varnhold/Utils/TaskExtensions.h"
#include "stage/base/Clock.h"
#include "stage/base/Format.h"
#include "stage/base/Log.h"
#include "stage/core/Object.h"
#include "stage/core/Templates.h"
#include "stage/core/Time.h"
#include "stage/locale/Localization.h"
#include "stage/physics/PhysicsWorld2D.h"
#include "stage/render/Camera2D.h"
#include "stage/render/CameraRig.h"
#include "stage/ui/Button.h"
#include "stage/ui/Canvas.h"
#include "stage/ui/Image.h"

namespace Varnhold::UI {

namespace {

using Engine::Entities::EntityType;
using Engine::Entities::FactionType;
using Engine::Manager::ControlCommand;
using Engine::Manager::LevelMode;
using Manager::ServiceLocator;

// The raw pointer is paired with the scene's liveness and must not be used before that has been
// checked.
struct RunningScene {
  LevelScene* scene = nullptr;
  stage::Liveness life;
};

RunningScene& Running() {
  static RunningScene running;
  return running;
}

template <typename T>
T* Optional() {
  return ServiceLocator::HasService<T>() ? &ServiceLocator::Resolve<T>() : nullptr;
}

// Prefers the template held by the prefab manager and falls back to the one loaded by name, so a
// missing manager or an unset handle is no error yet. The result can still be null, which
// LoadLevel handles.
const stage::Object* BattlefieldOf(LevelMode mode) {
  if (auto* prefabs = Optional<Manager::PrefabManager>()) {
    const Manager::TemplateHandle& chosen = mode == LevelMode::Boss      ? prefabs->LevelBoss
                                            : mode == LevelMode::Defense ? prefabs->LevelDefense
                                                                         : prefabs->LevelNormal;
    if (chosen) return chosen.Get();
  }
  return stage::Templates::Load(Content::BattlefieldTemplate(mode));
}

// Slots other than 7 are cast as they stand, so the EntityType values of the first six kinds must
// equal their slot numbers. The range is not checked here.
EntityType SlotType(int slot) {
  return slot == 7 ? EntityType::Catapult : static_cast<EntityType>(slot);
}

}  // namespace

// Copies the references and scroll limits but none of this class's running state: level, view,
// pause, counts, queued actions and events start at their defaults, so a copied scene begins its
// own battle. A new field that is set in the scene has to be added to this list, or copies lose
// it.
LevelScene::LevelScene(const LevelScene& other)
    : ComponentOf(other),
      IService(other),
      ILevelScene(other),
      LevelSceneEnd(other),
      backgroundLayers(other.backgroundLayers),
      minScrollX(other.minScrollX),
      maxScrollX(other.maxScrollX),
      createButtons(other.createButtons),
      creatingBonus(other.creatingBonus),
      goldBar(other.goldBar),
      commandButtons(other.commandButtons),
      highLights(other.highLights),
      canvasDialog(other.canvasDialog),
      soldierCount(other.soldierCount),
      cameraRig(other.cameraRig),
      PanTarget(other.PanTarget),
      adSoldiersButton(other.adSoldiersButton),
      reforcementButton(other.reforcementButton),
      viewButton(other.viewButton),
      background(other.background),
      autoCreator(other.autoCreator),
      autoButton(other.autoButton),
      blinkBlood(other.blinkBlood),
      waveAttack(other.waveAttack),
      buttonSpeed(other.buttonSpeed),
      buttonAdsGem(other.buttonAdsGem) {}

LevelScene::~LevelScene() = default;

// Null before the first scene is created and again once the latest one is no longer alive, even if
// OnDestroy has not cleared the record.
LevelScene* LevelScene::Instance() {
  const RunningScene& running = Running();
  return running.life.Alive() ? running.scene : nullptr;
}

void LevelScene::OnCreate() {
  Running() = {this, Life()};
  stage::PhysicsWorld2D* physics = stage::PhysicsWorld2D::Of(GetObject());
  if (physics == nullptr) physics = &GetObject().AddComponent<stage::PhysicsWorld2D>();
  // Stepped by the battle world only, never by the engine.
  physics->Physics().SetGravity({0.0F, -10.0F});
  Engine::Utils::PhysicsUtils::KeepUnitsApart(physics->Physics());
  // Reads as unregistered once the scene is gone, so no menu finds a dead battle.
  ServiceLocator::Register<LevelScene>(*this);
  Engine::Manager::ILevelScene::Use(this, Life());
  // OnUpdate returns at once while this is set, so no step runs before the battlefield is built
  // and the begin dialog has closed.
  pause_ = true;
}

void LevelScene::OnStart() {
  // The rig's first target becomes the object that OnUpdate keeps inside the scroll limits. Its
  // vertical influence is set to 0, so the camera follows it sideways only.
  if (stage::CameraRig* rig = cameraRig.Get(); rig != nullptr && !rig->Targets().empty()) {
    rig->Targets().front().verticalInfluence = 0.0F;
    PanTarget = rig->Targets().front().target;
  }
  startTime_ = stage::DateTime::Now();
  startSeconds_ = stage::Clocks::Monotonic().NowSeconds();
  // Finished upgrades count in this battle even when their screen was never opened.
  if (auto* upgrades = Optional<Manager::UpgradeManager>()) {
    Manager::UpgradeQueue::ApplyCompleted(Manager::PlayerPrefs::Primary(), *upgrades);
  }
  // The upgrades above are applied before this timer can fire, so the battle is built after they
  // count.
  CallLater(kLateInitSeconds, [this] { LateInit(); });
}

void LevelScene::LateInit() {
  LoadLevel();
  InitOffers();
  // The list is emptied before the loop, so an action that queues another one cannot disturb the
  // iteration; the new entry lands in the fresh list and is not run by this pass.
  auto actions = std::exchange(onInitCompleted_, {});
  for (auto& action : actions) action();
}

// Actions have to be added before LateInit runs, kLateInitSeconds after the start; they then run
// in the order they were added, with the level already loaded.
void LevelScene::AddActionRunOnInitCompleted(std::function<void()> action) {
  onInitCompleted_.push_back(std::move(action));
}

// Settles the level and its mode first, because the choice of battlefield, the texts, the music
// and the auto creator all depend on them. Without the stores the level is 0 and the mode Dual.
void LevelScene::LoadLevel() {
  auto* levels = Optional<Manager::LevelStoreManager>();
  level_ = levels != nullptr ? levels->GetLastLevel() : 0;
  levelMode_ = LevelMode::Dual;
  if (auto* config = Optional<Manager::ConfigManager>()) {
    const auto texts = Engine::Manager::LevelListTexts::Read(*config, levels != nullptr && levels->LevelJsonTest());
    const Engine::Manager::LevelList list(texts.Current, texts.BuiltIn);
    // Outside data: a level the list does not hold is a duel on the normal battlefield.
    if (const auto* record = list.GetEnemyStrategy(level_)) {
      levelMode_ = record->Mode;
    } else {
      stage::Log::Error("No level record for level " + std::to_string(level_) + "; the normal battlefield is used");
    }
  }
  const stage::Object* battlefield = BattlefieldOf(levelMode_);
  if (battlefield == nullptr) {
    stage::Log::Error("The battlefield template of the level is missing");
    return;
  }
  PlaceBattlefield(*battlefield);
  SetUpSceneCallBack();
  // Has to follow SetUpSceneCallBack: the level manager that the auto creator needs is reached
  // through the world of the initialised view.
  InitAutoCreator();
  // Checked as the battle is built rather than found missing at the first wave.
  if (levelMode_ == LevelMode::Defense && !waveAttack) stage::Log::Error("The defence battle has no wave banner");
}

void LevelScene::InitAutoCreator() {
  LevelView* view = levelView_.Get();
  auto* world = view != nullptr ? view->entityManager() : nullptr;
  auto* level = world != nullptr ? world->LevelManager() : nullptr;
  const auto* levels = Optional<Manager::LevelStoreManager>();
  if (AutoCreator* creator = autoCreator.Get(); creator != nullptr && level != nullptr && levels != nullptr) {
    creator->Init(*level, levels->LevelsUnlock());
  }
  // The toggle appears from kAutoCreatorLevel on, except in defence battles, where it stays hidden
  // at any level.
  if (stage::Object* toggle = autoButton.Get()) toggle->SetActive(level_ >= kAutoCreatorLevel && levelMode_ != LevelMode::Defense);
}

void LevelScene::InitViewButton() {
  ViewButton* view = viewButton.Get();
  stage::CameraRig* rig = cameraRig.Get();
  if (view == nullptr || rig == nullptr) return;
  // Switching the view on and switching it off share one handler, since both just hand over the
  // scroll limits to use from then on.
  const auto onOff = [this](float minX, float maxX) { OnViewOnOff(minX, maxX); };
  view->Init(*rig, minScrollX, maxScrollX, background.Get(), onOff, onOff);
}

void LevelScene::BlinkBlood() {
  BlinkEffect* flash = blinkBlood.Get();
  auto* config = Optional<Manager::ConfigManager>();
  if (flash == nullptr || config == nullptr) return;
  // The switch is read from the configuration at each flash, and a value other than 1 means off.
  try {
    if (config->GetIntFromKeyConfig("function_config", "blood_effect") != 1) return;
  } catch (const std::exception&) {
    return;  // a switch that is not there is off
  }
  flash->StartBlink(BlinkEffect::kDefaultSeconds);
}

// Puts the field's origin at the lower left corner of the main camera's view, then lifts it by
// kBattlefieldRaise. A camera at (0, 0) with half extents (9, 5) gives x = -9 and y = -5 +
// kBattlefieldRaise; without a camera the corner is taken as (0, 0).
LevelView* LevelScene::PlaceBattlefield(const stage::Object& battlefield) {
  stage::Object& field = stage::Object::Instantiate(battlefield, &GetObject());
  stage::Vector3 corner{0.0F, 0.0F, 0.0F};
  if (const stage::Camera2D* camera = stage::CameraRig::MainCamera()) {
    const stage::Vector2 lowerLeft = camera->Position() - camera->HalfExtents();
    corner = {lowerLeft.x, lowerLeft.y, 0.0F};
  }
  field.GetTransform().SetPosition({corner.x, corner.y + kBattlefieldRaise, 0.0F});
  levelView_ = field.GetComponent<LevelView>();
  return levelView_.Get();
}

// Wires the view to this scene, builds the battle, then sets up what depends on its results: the
// soldier cap, the scroll range, the buttons and the background. The loading overlay goes last, so
// the player sees a finished screen.
void LevelScene::SetUpSceneCallBack() {
  LevelView* view = levelView_.Get();
  if (view == nullptr) return;
  Analytics::GameplayStatistical::Create();
  SetSoldierCount(0);
  SoldierCountCallback counter;
  // Reads both members at the time of the call, so the cap fetched from the view after Initialize
  // is the one that counts from then on.
  counter.IsFull = [this] { return soldierCount_ >= maxSoldier_; };
  counter.SetCount = [this](int count) { SetSoldierCount(count); };
  SceneCallback callback;
  callback.GoldCallback = [this](int gold) {
    if (GoldBar* bar = goldBar.Get()) bar->SetAmount(gold);
  };
  callback.GoldNotEnoughCallback = [this] {
    if (GoldBar* bar = goldBar.Get()) bar->AlarmNotEnough();
  };
  callback.OnLevelCompleted = [this](bool win) { OnLevelCompleted(win); };
  callback.OnDisableButtons = [this] { EventDisableButtons.Raise(); };
  callback.BoosterProcess = [this](Engine::Strategy::BoosterType type, float value) {
    EventBoosterProcess.Raise(type, value);
  };
  callback.ChangeMusic = [this](ControlCommand ally, ControlCommand enemy, bool hasBoss) {
    ChangeMusic(ally, enemy, hasBoss);
  };
  callback.AlarmFull = [this] {
    if (SoldierCount* counter = soldierCount.Get()) counter->AlarmFull();
  };
  callback.DoDefense = [this] { OnDefenseButtonClicked(); };
  callback.SoldierCount = [this] { return soldierCount_; };
  callback.OnStartToFail = [this](FactionType faction) { OnStatueStartToFall(faction); };
  callback.ShowWave = [this](int wave, int total) { ShowWave(wave, total); };
  callback.ShowDialogReinforcements = [this] { ShowDialogReinforcements(); };
  callback.BlinkBlood = [this] { BlinkBlood(); };
  try {
    // Null entries stay in as null pointers, so a button's position in the list does not shift.
    const std::vector<ICreateButton*> buttons(createButtons.begin(), createButtons.end());
    view->Initialize(level_, levelMode_, buttons, creatingBonus.Get(), callback, counter);
  } catch (const std::exception& error) {
    // A battle that cannot be built must not leave the player on the loading screen.
    stage::Log::Error(std::string("The battle could not be built: ") + error.what());
  }
  maxSoldier_ = view->MaxSoldier();
  // Initialize may already have reported a count through SetCount; it is kept, and writing it
  // again passes the new cap to the counter.
  SetSoldierCount(soldierCount_);
  // The count may not have changed, the cap has: the counter shows both from here.
  if (SoldierCount* shown = soldierCount.Get()) shown->UpdateDisplay();
  float halfWidth = 0.0F;
  if (const stage::Camera2D* camera = stage::CameraRig::MainCamera()) halfWidth = camera->HalfExtents().x;
  // Lets a view centred on the pan target stop one unit short of the field's end: with length 40
  // and half width 9 the target stops at 30 and the right edge at 39.
  maxScrollX = view->GetLevelLength() - halfWidth - 1.0F;
  // Comes after the new maxScrollX, because the view button is handed both scroll limits here.
  InitViewButton();
  SetMenuSoldier();
  LoadBackground();
  auto* loader = Optional<Manager::SceneLoader>();
  if (Manager::Loading* overlay = loader != nullptr ? loader->Loading() : nullptr) {
    const stage::Liveness life = Life();
    // The overlay may finish hiding after this scene is gone, so the liveness is captured beside
    // the pointer and tested before the pointer is used.
    overlay->Hide([this, life] {
      if (life.Alive()) OnShowDialogBeginGame();
    });
  } else {
    OnShowDialogBeginGame();
  }
}

void LevelScene::SetMenuSoldier() {
  const auto* levels = Optional<Manager::LevelStoreManager>();
  if (levels == nullptr) return;
  const auto& unlock = levels->LevelsUnlock();
  // Entry i of the unlock list belongs to button i, and the shorter list ends the loop. With
  // unlock levels 1 and 3 at level 2, the first button shows and the second is hidden; buttons
  // past the list keep their state.
  for (std::size_t i = 0; i < unlock.size() && i < createButtons.size(); ++i) {
    if (createButtons[i] != nullptr) createButtons[i]->GetObject().SetActive(level_ >= unlock[i]);
  }
}

void LevelScene::LoadBackground() {
  const auto* levels = Optional<Manager::LevelStoreManager>();
  LoadBackgroundNumber(levels != nullptr ? levels->GetBackgroundIndex() : 1);
}

void LevelScene::LoadBackgroundNumber(int index) {
  static constexpr std::array<const char*, 4> kLayers{
      "Prefabs/Background/Layer1/near{0}", "Prefabs/Background/Layer2/far{0}",
      "Prefabs/Background/Layer3/faraway{0}", "Prefabs/Background/Layer4/farfaraway{0}"};
  // Layer i goes under parent i. The index fills the placeholder, so 3 loads near3, far3 and so
  // on; a layer with no parent or no template is skipped and the others still load.
  for (std::size_t i = 0; i < kLayers.size(); ++i) {
    stage::Object* parent = backgroundLayers[i].Get();
    const std::string path = stage::Format(kLayers[i], index);
    if (parent != nullptr && stage::Templates::Contains(path)) stage::Templates::Instantiate(path, parent);
  }
}

// Starts the calm music and shows the mode's banner, whose hiding is what starts the battle.
void LevelScene::OnShowDialogBeginGame() {
  ChangeMusic(ControlCommand::Defense, ControlCommand::Defense, false);
  stage::Canvas* canvas = ResultCanvas();
  Dialog::DialogBeginGame* banner = canvas != nullptr ? Dialog::DialogBeginGame::Create() : nullptr;
  // Without the banner nothing would start the battle, so it starts at once.
  if (banner == nullptr) {
    SetPause(false);
    return;
  }
  SetPause(true);
  auto& locale = stage::Localization::Main();
  const BeginGameTexts texts = BeginGameTextsOf(levelMode_);
  banner->SetTitle(locale.Translate(texts.title)).SetDescription(locale.Translate(texts.description));
  // The callback is stored in the banner and may run later, so it holds a handle that can be
  // tested instead of the raw pointer.
  const stage::Handle<Dialog::DialogBeginGame> opened(banner);
  banner->OnDidShow([opened] {
    if (opened) opened->DoOpen();
  });
  const stage::Liveness life = Life();
  banner->OnDidHide([this, life] {
    if (!life.Alive()) return;
    SetPause(false);
    SwitchGameplayBanner(true);
  });
  banner->Show(*canvas);
}

LevelScene::BeginGameTexts LevelScene::BeginGameTextsOf(LevelMode mode) {
  switch (mode) {
    case LevelMode::Defense:
      return {"defense_mode", "survive_attack"};
    case LevelMode::Boss:
      return {"boss_mode", "destroy_statue_boss"};
    default:
      return {"dual_mode", "destroy_enemy_statue"};
  }
}

// Later rules override earlier ones: the mode picks the base track, an attack by either side
// replaces it, and a boss beats both. In a defence battle with the enemy attacking and a boss
// present, PlayingReforce is chosen.
void LevelScene::ChangeMusic(ControlCommand ally, ControlCommand enemy, bool hasBoss) {
  using Manager::Audio;
  Manager::AudioManager* audio = this->Audio();
  if (audio == nullptr) return;
  Audio music = levelMode_ == LevelMode::Defense ? Audio::PlayingDefense : Audio::PlayingDual;
  if (ally == ControlCommand::Attack || enemy == ControlCommand::Attack) music = Audio::PlayingAttack;
  if (hasBoss) music = Audio::PlayingReforce;
  audio->ChangeMusic(music);
}

Manager::AudioManager* LevelScene::Audio() const { return Optional<Manager::AudioManager>(); }

// Pausing works in two ways: the flag stops OnUpdate from stepping the battle, and speed 0 freezes
// the animations, which do not depend on that step. Resuming brings back the speed chosen last.
void LevelScene::SetPause(bool pause) {
  pause_ = pause;
  SetAnimationSpeed(pause ? 0.0F : static_cast<float>(speed_));
}

// Limits the speed to 1 or 2, so 0 becomes 1 and 5 becomes 2. During a pause it is just stored,
// and SetPause(false) applies it; applying it at once would set frozen units moving.
void LevelScene::SetSpeed(int speed) {
  speed_ = std::clamp(speed, 1, 2);
  if (!pause_) SetAnimationSpeed(static_cast<float>(speed_));
}

// Passes the speed to the level manager and to the animations that exist at this moment. Without a
// view or a world it does nothing, which is the case for calls made before the battlefield is
// placed.
void LevelScene::SetAnimationSpeed(float speed) const {
  LevelView* view = levelView_.Get();
  auto* world = view != nullptr ? view->entityManager() : nullptr;
  if (world == nullptr) return;
  if (auto* level = world->LevelManager()) level->SetGameSpeed(speed);
  try {
    for (auto* animation : world->FindComponents<Engine::Components::SkeletonAnimation>()) {
      if (animation->IsAlive()) animation->SetAnimationSpeed(speed);
    }
    // Ghosts are no longer in the world, but their falls keep the battle's pace.
    for (auto* ghost : view->GetObject().GetComponentsInChildren<Engine::Entities::Ghost>()) {
      if (auto* animation = ghost->GetObject().GetComponent<Engine::Components::SkeletonAnimation>()) {
        animation->SetAnimationSpeed(speed);
      }
    }
  } catch (const std::exception& error) {
    stage::Log::Warning(std::string("Setting the battle's animation speed failed: ") + error.what());
  }
}

void LevelScene::SetSoldierCount(int amount) {
  soldierCount_ = amount;
  if (SoldierCount* counter = soldierCount.Get()) {
    // The cap goes in before the amount, so a redraw caused by the new amount already finds it.
    counter->SetMaxSoldier(maxSoldier_);
    counter->SetAmount(amount);
  }
}

// Order within a frame: the pending wave banner, the frame event, the battle step, the auto
// creator, the clean-up after a statue's fall, and last the scroll limits. A pause skips all of
// it, scrolling limits included.
void LevelScene::OnUpdate() {
  if (pause_) return;
  if (showWaveAttack_) {
    // Cleared before the banner and the listeners run, so a wave announced by one of them is kept
    // for the next update.
    showWaveAttack_ = false;
    if (WaveAttack* banner = waveAttack.Get()) banner->ShowWave(waveInfo_.first, waveInfo_.second);
    EventShowWave.Raise(waveInfo_.first, waveInfo_.second);
  }
  const auto frame = static_cast<float>(stage::Time::DeltaTime());
  // Listeners get the plain frame time while the battle step below is multiplied by the speed: at
  // speed 2 a frame of 0.016 s reaches them as 0.016 and the view as 0.032.
  EventRunningFrame.Raise(frame);
  if (LevelView* view = levelView_.Get()) {
    view->Step(frame * static_cast<float>(speed_));
    if (AutoCreator* creator = autoCreator.Get()) creator->OnProcess();
    const auto* world = view->entityManager();
    const auto* level = world != nullptr ? world->LevelManager() : nullptr;
    // Repeats in each unpaused frame while the level reports a fallen statue, so units of that
    // faction that appear after the fall are covered too.
    if (level != nullptr && level->StatueFall()) view->KillAllEntities(statueFallFaction_);
  }
  // Done after the step, so whatever moved the target earlier in the frame is corrected here; y
  // and z are left as they are.
  if (stage::Object* target = PanTarget.Get()) {
    stage::Vector3 position = target->GetTransform().Position();
    position.x = ClampScroll(position.x, minScrollX, maxScrollX);
    target->GetTransform().SetPosition(position);
  }
}

float LevelScene::ClampScroll(float x, float minX, float maxX) {
  // std::clamp is undefined when the limits are reversed, which a field narrower than the screen
  // can cause. The left limit wins then: limits 5 and 2 give 5 for any x.
  if (maxX < minX) return minX;
  return std::clamp(x, minX, maxX);
}

// Stores the wave for the next unpaused update instead of showing it inside the caller's step. Two
// calls before that update leave just the later one.
void LevelScene::ShowWave(int wave, int total) {
  showWaveAttack_ = true;
  waveInfo_ = {wave, total};
}

void LevelScene::OnViewOnOff(float minX, float maxX) {
  minScrollX = minX;
  maxScrollX = maxX;
}

// --- the player's taps

void LevelScene::OnCreateButtonClicked(int slot) {
  LevelView* view = levelView_.Get();
  if (view == nullptr) return;
  // The cap is asked of the view at the tap, not taken from maxSoldier_. At or above it nothing is
  // bought, and the player gets the error sound and the counter's alarm.
  if (soldierCount_ < view->MaxSoldier()) {
    view->CreateNewCreator(SlotType(slot), FactionType::Ally, LevelView::kClassBuyDone, false);
    return;
  }
  if (auto* audio = Audio()) audio->PlaySound(Manager::Audio::BuyWrong, nullptr);
  if (SoldierCount* counter = soldierCount.Get()) counter->AlarmFull();
}

void LevelScene::OnCancelCreateButtonClicked(int slot) {
  if (auto* audio = Audio()) audio->PlaySound(Manager::Audio::Tap, nullptr);
  if (LevelView* view = levelView_.Get()) view->CancelCreateNewCreator(SlotType(slot));
}

// The command's numeric value is the index of its button and highlight, so both lists must follow
// the enum's order. The command in force is lit and cannot be tapped again; the others become
// tappable.
void LevelScene::SetCommandButtons(ControlCommand command) {
  const auto pressed = static_cast<std::size_t>(command);
  for (std::size_t i = 0; i < commandButtons.size(); ++i) {
    if (stage::Button* button = commandButtons[i].Get()) button->SetInteractable(i != pressed);
    if (stage::Image* highlight = highLights[i].Get()) highlight->GetObject().SetActive(i == pressed);
  }
}

void LevelScene::OnRetreatButtonClicked() {
  if (auto* audio = Audio()) audio->PlaySound(Manager::Audio::Tap, nullptr);
  if (LevelView* view = levelView_.Get()) view->Retreat();
  SetCommandButtons(ControlCommand::Retreat);
}

// Also called by the battle itself through the DoDefense callback, so the tap sound and the button
// state follow a defence that the player did not order.
void LevelScene::OnDefenseButtonClicked() {
  if (auto* audio = Audio()) audio->PlaySound(Manager::Audio::Tap, nullptr);
  if (LevelView* view = levelView_.Get()) view->Defense();
  SetCommandButtons(ControlCommand::Defense);
}

void LevelScene::OnAttackButtonClicked() {
  if (auto* audio = Audio()) audio->PlaySound(Manager::Audio::Tap, nullptr);
  if (LevelView* view = levelView_.Get()) view->Attack();
  SetCommandButtons(ControlCommand::Attack);
}

void LevelScene::OnBoosterClicked(Engine::Strategy::BoosterType type) {
  if (LevelView* view = levelView_.Get()) view->ApplyBooster(type);
}

void LevelScene::OnPauseButtonClicked() {
  stage::Canvas* canvas = ResultCanvas();
  Dialog::DialogPause* dialog = canvas != nullptr ? Dialog::DialogPause::Create() : nullptr;
  // Without the dialog nothing could resume the battle, so it is not paused.
  if (dialog == nullptr) return;
  SetPause(true);
  if (auto* audio = Audio()) audio->PlaySound(Manager::Audio::Tap, nullptr);
  const stage::Liveness life = Life();
  // The first of the three callbacks is left null: resuming needs none, because the pause is
  // lifted when the dialog hides.
  dialog->SetCallback({nullptr,
                       [this, life] {
                         if (life.Alive()) OnRestart();
                       },
                       [this, life] {
                         if (life.Alive()) OnQuit();
                       }});
  dialog->OnDidHide([this, life] {
    if (life.Alive()) SetPause(false);
  });
  dialog->Show(*canvas);
}

// --- the end of a battle

void LevelScene::OnStatueStartToFall(FactionType faction) {
  // Only the first fall counts: later ones (the other statue, a boss) would wipe the winners.
  if (statueFallen_) return;
  statueFallen_ = true;
  // Recorded before the level is told of the fall, since OnUpdate passes this faction to
  // KillAllEntities as soon as the level reports it.
  statueFallFaction_ = faction;
  LevelView* view = levelView_.Get();
  auto* world = view != nullptr ? view->entityManager() : nullptr;
  if (world != nullptr && world->LevelManager() != nullptr) world->LevelManager()->SetStatueFall(true);
  if (view != nullptr) view->VictoryAllEntities(faction);
}

void LevelScene::OnStatueDestroy() {
  // The battle screen's blocker covers the controls from here.
}

stage::Canvas* LevelScene::ResultCanvas() const {
  return canvasDialog ? canvasDialog->GetComponent<stage::Canvas>() : nullptr;
}

void LevelScene::OnLevelCompleted(bool win) {
  // Once a statue has fallen, a result that contradicts it is dropped: after the enemy's statue
  // only a win passes, after the other side's only a defeat. With no fallen statue either result
  // goes through.
  if (statueFallen_ && win != (statueFallFaction_ == FactionType::Enemy)) return;
  LevelSceneEnd::OnLevelCompleted(win);
}

void LevelScene::OnBattleEnded(bool win) {
  isEnd_ = true;
  // Every end (a defence won by the opponent giving up, a boss level) leaves the controls inert,
  // not only the statue falls that disable the toggles.
  for (CreateButton* button : createButtons) {
    if (button != nullptr && button->button) button->button->SetInteractable(false);
  }
  for (const auto& command : commandButtons) {
    if (command) command->SetInteractable(false);
  }
  // Raised after the buttons above are switched off and before EventLevelCompleted, so listeners
  // to the result find the controls already inert.
  EventDisableButtons.Raise();
  if (ReforcementButton* call = reforcementButton.Get()) call->HideButton();
  EventLevelCompleted.Raise(win);
}

void LevelScene::OnDestroy() {
  // A newer scene may have taken the record over in its OnCreate; the comparison keeps the old
  // scene's destruction from erasing it.
  if (Running().scene == this) Running() = {};
}

}  // namespace Varnhold::UI
