// How many of each booster the player owns, and the booster-tips switch.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "Engine/Strategy/BoosterType.h"
#include "Varnhold/Manager/Startup/IService.h"

namespace Varnhold::Manager {

using BoosterStock = std::map<Engine::Strategy::BoosterType, std::int32_t>;

class BoosterStoreManager : public IService {
 public:
  static constexpr std::string_view kServiceName = "BoosterStoreManager";

  // 0 for a type never added.
  [[nodiscard]] virtual std::int32_t GetBoosterValue(Engine::Strategy::BoosterType type) const = 0;
  virtual void AddBooster(Engine::Strategy::BoosterType type) = 0;
  // Takes one when there is one; a stock never goes below zero.
  virtual void TakeBooster(Engine::Strategy::BoosterType type) = 0;
  // Every type ever added; changes go through Add and Take only, so they are always saved.
  [[nodiscard]] virtual const BoosterStock& GetBoosters() const = 0;
  virtual void SetEnableRecommend(bool value) = 0;
  [[nodiscard]] virtual bool EnableRecommend() const = 0;
};

}  // namespace Varnhold::Manager
