// A side's defence formation: columns of four in front of its base, one group of columns per kind
// of unit (minions and miners in front, catapults last), each unit sent to its place.
#pragma once

#include <array>
#include <vector>

#include "Engine/Entities/FactionType.h"
#include "Engine/Manager/IPositionManager.h"
#include "stage/core/Handle.h"
#include "stage/core/Vector.h"

namespace Engine::Manager {

struct DefaultPositionManagerDef {
  Entities::FactionType Side = Entities::FactionType::Unknown;
  // The local position of the side's defence point (x and y count).
  stage::Vector3 PositionBase{};
};

class DefaultPositionManager final : public IPositionManager {
 public:
  static constexpr int kMaxNumInRow = 4;
  static constexpr float kDx = 1.0F;
  static constexpr float kDy = 1.0F;
  // Special units stand this much further toward negative x than their place.
  static constexpr float kSpecialShift = 10.0F;
  static constexpr std::size_t kGroups = 7;

  // In an online battle the local player's side decides the direction, read once here.
  explicit DefaultPositionManager(const DefaultPositionManagerDef& def);

  // Kinds without a place in the formation (towers, statues...) are ignored.
  void AddNewSoldier(Entities::Entity& unit) override;
  void RemoveSoldier(Entities::Entity& unit) override;
  // A miner takes a place only once it has turned soldier.
  void RePosition() override;

  // +1 when the formation's columns grow toward negative x, -1 toward positive x.
  [[nodiscard]] float Direction() const { return direction_; }

 private:
  std::array<std::vector<stage::Handle<Entities::Entity>>, kGroups> soldiers_;
  stage::Vector3 positionBase_;
  Entities::FactionType factionType_;
  float direction_;
};

}  // namespace Engine::Manager
