// The online victory: the campaign victory's looks and stars, a fixed coin reward paid when the
// dialog is filled (and again for a watched video), and one way out, handed over by the battle
// scene, that leads back to the main menu.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Varnhold/Dialog/Battle/DialogVictory.h"

namespace Varnhold::Pvp {

class DialogVictoryPvp final : public stage::ComponentOf<DialogVictoryPvp, Dialog::DialogVictory> {
 public:
  static constexpr const char* kHomeScreen = "display_pvp_victory";
  // The designed window, in design units.
  static constexpr float kBannerWidth = 300.0F;
  static constexpr float kBannerHeight = 250.0F;

  [[nodiscard]] static DialogVictoryPvp* Create() { return CreateAs<DialogVictoryPvp>(); }
  [[nodiscard]] std::string GetName() const override { return "DialogVictoryPvp"; }

  void Init() override;
  // The campaign texts and stars, then `coins` paid at once.
  void UpdateInfo(std::int32_t coins, double startSeconds) override;
  void OnAdsButtonClicked() override;
  void GetReward() override;
  void SetGoToLobbyCallback(std::function<void()> callback) override { goToLobbyAction_ = std::move(callback); }
  void OnButtonHomeClicked();
  // Hides, then runs the stored way out when there is one.
  void GoToLobby();

  [[nodiscard]] std::int32_t Coins() const { return coins_; }

 protected:
  void OnCreate() override;

 private:
  std::function<void()> goToLobbyAction_;
  std::int32_t coins_ = 0;
  bool leaving_ = false;
};

}  // namespace Varnhold::Pvp
