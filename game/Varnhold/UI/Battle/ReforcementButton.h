// The reinforcement call of the battle screen: shown once, when the allied statue first takes a
// blow below half of its health, it calls the level's reinforcements for gems or for a video.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "Engine/Entities/EntityType.h"
#include "Varnhold/UI/Battle/GameplayBanner.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/tween/Tween.h"
#include "stage/ui/Canvas.h"

namespace Engine::Components {
class Health;
}

namespace Varnhold::UI {

struct ReforcementInfo {
  ReforcementInfo(Engine::Entities::EntityType type, std::int32_t count) : type(type), count(count) {}
  Engine::Entities::EntityType type;
  std::int32_t count;
};

struct ReinforcementCallback {
  std::function<void(const std::vector<ReforcementInfo>&)> CallReinforments;
  std::function<void()> HideAdsButton;
};

enum class WhomShowButton { Status = 0, Enemey = 1 };

class ReforcementButton final : public stage::ComponentOf<ReforcementButton> {
 public:
  static constexpr float kWeakStatue = 0.5F;
  static constexpr std::int32_t kDefaultPrice = 12;
  static constexpr const char* kCategory = "display_playing";
  static constexpr double kPulseStepSeconds = 0.2;

  // Set in the scene.
  std::vector<ReforcementInfo> reforcementInfos;
  stage::Handle<stage::Canvas> canvasDialog;
  // The pulsing call button's object.
  stage::Handle<stage::Object> button;
  // Pauses (true) and resumes (false) the battle around dialogs and videos.
  std::function<void(bool)> pauseBattle;
  // Opens the gem shop once the player has read that gems are short.
  std::function<void()> openGemShop;
  // Switched off while the choice dialog is open.
  stage::Handle<GameplayBanner> gameplayBanner;

  void InitReforcement(Engine::Components::Health& allyHealth, ReinforcementCallback callback);
  void CheckHealth();
  void ShowButton(WhomShowButton whom);
  void HideButton();
  [[nodiscard]] bool IsShowing() const { return button && button->ActiveSelf(); }

  void OnReinforcementsClicked();
  // true: gems, false: a video.
  void OnDialogBuyClicked(bool gems);
  void WatchAdsToCallReinforcement();
  void CallReinforcementsBuyGems();
  void CallReinforcementsAd();
  void CallReinforcement();

  // The remote price; a missing, zero or negative one is the built-in price, so a call is never
  // free and never pays gems out.
  [[nodiscard]] static std::int32_t Price();
  [[nodiscard]] bool Activated(WhomShowButton whom) const { return activated_[static_cast<std::size_t>(whom)]; }
  [[nodiscard]] bool Busy() const { return busy_; }

 protected:
  void OnDestroy() override { pulse_.Kill(); }

 private:
  void ShowNoVideoDialog(const char* key);
  void Release();

  std::array<bool, 2> activated_{false, false};
  WhomShowButton whomCall_ = WhomShowButton::Status;
  stage::Handle<Engine::Components::Health> allyHeath_;
  ReinforcementCallback reinForcementCallback_;
  stage::Tween pulse_;
  // One call at a time: the battle's single pause is held until its outcome is handled.
  bool busy_ = false;
};

}  // namespace Varnhold::UI
