// The battle screen's switch for an advertising banner during play: on only when the remote
// advertising configuration says so. The battle switches the component off while its dialogs
// and the booster shop are open; no banner is shown in battles, so nothing shows either way.
#pragma once

#include "stage/core/Component.h"

namespace Varnhold::UI {

class GameplayBanner final : public stage::ComponentOf<GameplayBanner> {
 public:
  static constexpr const char* kConfigKey = "ads_config_v2";
  static constexpr const char* kMember = "banner_gameplay_on";

  [[nodiscard]] bool IsOn() const { return isOn_; }

 protected:
  void OnCreate() override;

 private:
  bool isOn_ = false;
};

}  // namespace Varnhold::UI
