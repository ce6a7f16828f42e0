// Booster stock over the second data store, record "booster_manager".
#pragma once

#include "Varnhold/Manager/PlayerData/BoosterStoreManager.h"
#include "Varnhold/Manager/Storage/DataManager.h"

namespace Varnhold::Manager {

// Reads are answered from memory; the store is read once, in Initialize, and written after each
// change.
class DefaultBoosterStoreManager final : public BoosterStoreManager {
 public:
  // The data store must outlive the service.
  explicit DefaultBoosterStoreManager(DataManager& dataManager);

  // Memoised: a second call returns the finished task and does not reload, so later changes in
  // memory are kept.
  [[nodiscard]] stage::Task<bool> Initialize() override;
  [[nodiscard]] std::int32_t GetBoosterValue(Engine::Strategy::BoosterType type) const override;
  void AddBooster(Engine::Strategy::BoosterType type) override;
  void TakeBooster(Engine::Strategy::BoosterType type) override;
  // A view of the live map, not a snapshot: later adds and takes show through the reference.
  [[nodiscard]] const BoosterStock& GetBoosters() const override { return boosterList_; }
  void SetEnableRecommend(bool value) override;
  [[nodiscard]] bool EnableRecommend() const override { return enableRecommend_; }

 private:
  void Save();

  DataManager& dataManager_;
  // Becoming valid marks the load as done.
  stage::Task<bool> initializeTask_;
  BoosterStock boosterList_;
  bool enableRecommend_ = false;
};

}  // namespace Varnhold::Manager
