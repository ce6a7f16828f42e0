// The battle's population counter: the allied units against the cap, "{0} / {1}".
#pragma once

#include <cstdint>

#include "Varnhold/UI/Battle/ItemCount.h"

namespace Varnhold::UI {

class SoldierCount final : public stage::ComponentOf<SoldierCount, ItemCount> {
 public:
  [[nodiscard]] std::int32_t MaxSoldier() const { return maxSoldier_; }
  void SetMaxSoldier(std::int32_t value) { maxSoldier_ = value; }

  void UpdateDisplay() override;
  void AlarmFull() { Alarm(); }

 private:
  std::int32_t maxSoldier_ = 0;
};

}  // namespace Varnhold::UI
