// The timed-upgrade area of the upgrade screen: starts paid upgrades as countdowns in the shared
// queue, completes them when their time is over (checked every second), and shows for the
// selected skill the upgrade button, the queue-full panel, or the countdown with the skip offer
// of the time left (free, gems, video or gems, video).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Entities/EntityType.h"
#include "Varnhold/Manager/Upgrade/UpgradeQueue.h"
#include "stage/base/TimeSpan.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/ui/Text.h"

namespace Varnhold::Scene {

class UpgradeScene;

class UpgradeControl final : public stage::ComponentOf<UpgradeControl> {
 public:
  // Set in the scene.
  stage::Handle<UpgradeScene> upgradeScene;
  stage::Handle<stage::Object> upgradeButton;
  stage::Handle<stage::Object> fullQueuePanel;
  stage::Handle<stage::Object> timingPanel;
  stage::Handle<stage::Object> skipByGemsPanel;
  stage::Handle<stage::Object> skipByAdsGemsPanel;
  stage::Handle<stage::Object> skipByAdsPanel;
  stage::Handle<stage::Object> skipFreePanel;
  stage::Handle<stage::Text> timingText;
  stage::Handle<stage::Text> gemsText;
  stage::Handle<stage::Text> timeAdsGemText;
  stage::Handle<stage::Text> adsGemsText;

  // Reads the saved queue and applies what ended meanwhile, without the screen's refresh.
  void InitFromSave();
  [[nodiscard]] bool CanStartUpgrade() const { return queue_ && queue_->CanStartUpgrade(); }
  [[nodiscard]] const Manager::UpgradeQueue* Queue() const { return queue_.get(); }
  // The screen calls it once the price is taken; false (nothing started) when the queue is full.
  bool OnUpgradeButtonClick(Engine::Entities::EntityType kind, std::int32_t skillIndex, bool free);
  void OnSkillClick(Engine::Entities::EntityType kind, std::int32_t index);
  void CheckUpgradeCompleted(bool withAnimation);

  void OnSkipByAdsButtonClick();
  void OnSkipByGemButtonClick();
  void OnSkipFreeButtonClick();

  [[nodiscard]] static std::string ConvertTimeSpanToString(stage::TimeSpan time);

 protected:
  void OnStart() override;

 private:
  void StartUpgrade(Engine::Entities::EntityType kind, std::int32_t skillIndex, bool free);
  void UpgradeSkill(Engine::Entities::EntityType kind, std::int32_t skillIndex, bool withAnimation);
  // Completes the selected skill's running upgrade; nothing but a refresh when it has already
  // ended (the routine may have completed it while a video played).
  void CompleteSelection();
  // Shows the panel set of the selection for the time left now.
  void UpdatePanels();
  void ShowNoVideoDialog(const std::string& textId);
  void HideAll();

  std::unique_ptr<Manager::UpgradeQueue> queue_;
  bool lockAdsButton_ = false;
};

}  // namespace Varnhold::Scene
