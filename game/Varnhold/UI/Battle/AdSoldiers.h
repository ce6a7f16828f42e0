// The ad-soldier offer of the battle screen: a few units of one kind for a rewarded video, shown
// while the allied army is small, offering miners when it has at most one.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "Engine/Entities/EntityType.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/ui/Canvas.h"
#include "stage/ui/Image.h"
#include "stage/ui/Text.h"

namespace Engine::Manager {
class ILevelManager;
}

namespace Varnhold::UI {

class AdSoldiers final : public stage::ComponentOf<AdSoldiers> {
 public:
  using EntityType = Engine::Entities::EntityType;
  using RewardAction = std::function<void(EntityType, std::int32_t)>;

  static constexpr int kOfferCount = 5;
  static constexpr int kStartOffer = 4;
  static constexpr const char* kCategory = "display_playing";
  static constexpr std::array<EntityType, kOfferCount> _entityList{EntityType::Miner, EntityType::Sword,
                                                                   EntityType::Archer, EntityType::Spear,
                                                                   EntityType::Wizard};
  static constexpr std::array<std::int32_t, kOfferCount> _soldierReward{2, 4, 2, 2, 2};

  // Set in the scene.
  stage::Handle<stage::Image> icon;
  stage::Handle<stage::Text> amount;
  std::array<std::string, kOfferCount> icons;
  stage::Handle<stage::Canvas> canvasDialog;
  // Pauses (true) and resumes (false) the battle around the video.
  std::function<void(bool)> pauseBattle;

  [[nodiscard]] bool IsEnable() const { return isEnable_; }
  void SetIsEnable(bool enable) { isEnable_ = enable; }

  // The level manager lives as long as the battle that hands it over.
  void Show(Engine::Manager::ILevelManager& levelManager, RewardAction onReward);
  void Show();
  void ShowMiner();
  void ChooseMiner();
  void RandomSoldier();
  void Hide();
  // The widget's button.
  void WatchAdsForSoldiers();

  [[nodiscard]] int SoldierIndex() const { return _soldierIndex; }
  [[nodiscard]] bool Waiting() const { return waiting_; }

 protected:
  // A widget first shown with the miners' offer keeps it: the start offer only fills an empty one.
  void OnStart() override {
    if (!offerChosen_) Choose(kStartOffer);
  }

 private:
  void Choose(int index);
  void OnReward();
  void ShowMessage(const char* key);

  bool isEnable_ = false;
  int _soldierIndex = kStartOffer;
  bool offerChosen_ = false;
  RewardAction _adSoldierCallback;
  Engine::Manager::ILevelManager* _levelManager = nullptr;
  // One video at a time: set by a tap, cleared when its outcome has been handled.
  bool waiting_ = false;
};

}  // namespace Varnhold::UI
