// The troops bought on the defeat dialog for the next battle, and the damage bonus of every hit.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "Varnhold/Manager/Storage/DataManager.h"
#include "Varnhold/Manager/Startup/IService.h"

namespace Varnhold::Manager {

class BonusManager final : public IService {
 public:
  static constexpr std::string_view kServiceName = "BonusManager";

  // The first data store; it must outlive the service.
  explicit BonusManager(DataManager& dataManager);

  // Loads the record and writes it back (every start).
  [[nodiscard]] stage::Task<bool> Initialize() override;
  [[nodiscard]] std::int32_t BonusDamage() const { return data_.BonusDamage; }
  void SetBonusDamage(std::int32_t value) { SetBonus(&Data::BonusDamage, value); }
  [[nodiscard]] std::int32_t BonusGiant() const { return data_.BonusGiant; }
  void SetBonusGiant(std::int32_t value) { SetBonus(&Data::BonusGiant, value); }
  [[nodiscard]] std::int32_t BonusHealer() const { return data_.BonusHealer; }
  void SetBonusHealer(std::int32_t value) { SetBonus(&Data::BonusHealer, value); }
  [[nodiscard]] std::int32_t BonusSwordman() const { return data_.BonusSwordman; }
  void SetBonusSwordman(std::int32_t value) { SetBonus(&Data::BonusSwordman, value); }
  [[nodiscard]] std::int32_t BonusSpearman() const { return data_.BonusSpearman; }
  void SetBonusSpearman(std::int32_t value) { SetBonus(&Data::BonusSpearman, value); }
  [[nodiscard]] std::int32_t BonusMiner() const { return data_.BonusMiner; }
  // Also logs "BonusMiner " and the new value.
  void SetBonusMiner(std::int32_t value);

 private:
  struct Data {
    std::int32_t BonusDamage = 0;
    std::int32_t BonusGiant = 0;
    std::int32_t BonusHealer = 0;
    std::int32_t BonusSwordman = 0;
    std::int32_t BonusSpearman = 0;
    std::int32_t BonusMiner = 0;
  };

  using Member = std::pair<std::string_view, std::int32_t Data::*>;
  // The record's members in saved order.
  static const std::array<Member, 6> kMembers;

  // False when the value was unchanged.
  bool SetBonus(std::int32_t Data::*member, std::int32_t value);
  void Save();

  DataManager& dataManager_;
  stage::Task<bool> initializeTask_;
  Data data_;
};

}  // namespace Varnhold::Manager
