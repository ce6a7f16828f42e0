// The main menu's online button: straight to the lobby, unless the store has a newer version,
// which an online match needs; then the menu's update offer is shown instead.
#pragma once

#include <cstdint>

#include "stage/base/Event.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/core/Object.h"

namespace Varnhold::Pvp {

class PvpController final : public stage::ComponentOf<PvpController> {
 public:
  static constexpr const char* kLobbyScene = "Lobby";

  // Set in the scene: the menu's update offer, whose button starts the update.
  stage::Handle<stage::Object> updatePanel;

  void OnOnlineButtonClicked();
  void OnUpdateAvailable(std::int32_t version);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  bool updateAvailable_ = false;
  stage::Connection updateAvailableConnection_;
};

}  // namespace Varnhold::Pvp
