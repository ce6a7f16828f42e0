// The two sides' gold, with earnings passed to the level view.
#pragma once

#include <functional>

#include "Engine/Manager/IGoldManager.h"

namespace Engine::Manager {

class DefaultGoldManager final : public IGoldManager {
 public:
  using GoldCallback = std::function<void(Entities::FactionType faction, int amount)>;

  // The starting golds of the level's starters, Ally first.
  DefaultGoldManager(GoldCallback goldCallback, const std::array<int, 2>& golds)
      : golds_(golds), goldCallback_(std::move(goldCallback)) {}

  [[nodiscard]] std::array<int, 2>& Golds() override { return golds_; }
  void SetGolds(const std::array<int, 2>& golds) override { golds_ = golds; }
  // Only the callback changes the gold.
  void Spawn(Entities::FactionType faction, int amount) override {
    if (goldCallback_) goldCallback_(faction, amount);
  }

 private:
  std::array<int, 2> golds_;
  GoldCallback goldCallback_;
};

}  // namespace Engine::Manager
