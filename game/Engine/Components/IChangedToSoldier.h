// A miner's mining that can turn it into a soldier: only then does the miner take a place in its
// side's formation.
#pragma once

namespace Engine::Components {

class IChangedToSoldier {
 public:
  virtual ~IChangedToSoldier() = default;
  [[nodiscard]] virtual bool IsChangedToSoldier() const = 0;

 protected:
  IChangedToSoldier() = default;
  IChangedToSoldier(const IChangedToSoldier&) = default;
  IChangedToSoldier& operator=(const IChangedToSoldier&) = default;
};

}  // namespace Engine::Components
