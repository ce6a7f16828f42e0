// The battle's sliding booster bar: one button per booster offered at this level, the shop
// button at its end, spending a booster on a tap and opening the booster shop when none is owned.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Engine/Strategy/BoosterType.h"
#include "Varnhold/UI/Battle/BoosterBattleButton.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/tween/Tween.h"
#include "stage/ui/RectTransform.h"

namespace Varnhold::Manager {
class IControlManager;
}

namespace Varnhold::UI {

class BoosterContainer final : public stage::ComponentOf<BoosterContainer> {
 public:
  using BoosterType = Engine::Strategy::BoosterType;
  using BoosterAction = std::function<void(BoosterType)>;

  static constexpr float kWidthEmpty = 123.0F;
  static constexpr float kWidthPerButton = 63.0F;
  static constexpr float kOpenHeight = 100.0F;
  static constexpr float kShopOpenSize = 90.0F;
  static constexpr float kShopClosedSize = 80.0F;
  static constexpr double kSlideSeconds = 0.5;
  static constexpr float kDefaultOpenWidth = 690.0F;
  static constexpr const char* kCategory = "display_playing";

  // What the battle lends the bar; both may be empty outside a battle.
  struct Battle {
    // The battle's booster table holds the type: a type it lacks is refused before the stock is
    // taken, so no booster is lost to a booster that cannot be applied.
    std::function<bool(BoosterType)> canApply;
    // The player's control state, for the training-speed booster.
    std::function<const Manager::IControlManager*()> allyControl;
  };

  // Set in the template; button i is the booster whose value is i.
  std::vector<stage::Handle<BoosterBattleButton>> buttons;
  stage::Handle<stage::RectTransform> buttonShop;
  stage::Handle<stage::RectTransform> Container;

  void SetBattle(Battle battle) { battle_ = std::move(battle); }
  void SetOnShopCallback(BoosterAction action) { onShopCallback_ = std::move(action); }
  void SetOnBoosterClicked(BoosterAction action) { onBoosterCallback_ = std::move(action); }
  void SetOnRecommendCallback(std::function<void()> action) { onRecommendCallback_ = std::move(action); }

  // Shows the buttons offered at `level`; the open width follows their number.
  void SetButtonsWithLevel(std::int32_t level);
  void UpdateBoosterValue();
  void UpdateProcess(BoosterType type, float value);

  void OnButtonClicked(int index);
  void OnBoosterContainerClicked();
  void OnShopButtonClicked();
  void ShowShopBooster(BoosterType type);
  // `onOpen` runs once the bar is open, at once when it already is.
  void OpenContainer(std::function<void()> onOpen);
  void CloseContainer();
  // A tap on the booster's button when one is owned.
  void ApplyBooster(BoosterType type);

  [[nodiscard]] bool IsOpen() const { return isOpen_; }
  [[nodiscard]] float ContainerLength() const { return containerLength_; }
  [[nodiscard]] BoosterBattleButton* ButtonOf(BoosterType type) const;

 protected:
  void OnStart() override;
  void OnDestroy() override { sequence_.Kill(); }

 private:
  [[nodiscard]] bool TrainingRunning() const;
  void CutTraining() const;
  void PlayTap() const;

  Battle battle_;
  BoosterAction onShopCallback_;
  BoosterAction onBoosterCallback_;
  std::function<void()> onRecommendCallback_;
  bool isOpen_ = false;
  stage::Tween sequence_;
  float containerLength_ = kDefaultOpenWidth;
};

}  // namespace Varnhold::UI
