// What the main menu asks of the upgrade screen it opens, before that screen starts: the upgrade
// lesson for a player who has not upgraded yet, else the hint towards play. The upgrade screen's
// controller derives from it.
#pragma once

#include "stage/core/Component.h"

namespace Varnhold::Scene {

class UpgradeSceneArrival : public stage::Component {
 public:
  virtual void ShowTutorialUpgrade() = 0;
  virtual void ShowHandOnPlay() = 0;

 protected:
  UpgradeSceneArrival() = default;
  UpgradeSceneArrival(const UpgradeSceneArrival&) = default;
};

}  // namespace Varnhold::Scene
