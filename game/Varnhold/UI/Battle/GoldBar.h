// The battle's gold counter: the allied gold, shaken when a purchase lacks gold.
#pragma once

#include "Varnhold/UI/Battle/ItemCount.h"

namespace Varnhold::UI {

class GoldBar final : public stage::ComponentOf<GoldBar, ItemCount> {
 public:
  void AlarmNotEnough() { Alarm(); }
};

}  // namespace Varnhold::UI
