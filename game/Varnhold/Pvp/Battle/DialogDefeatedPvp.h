// The online defeat: the campaign defeat's looks and troop offers, with one way out, handed over
// by the battle scene, back to the main menu (no retry: that would start a campaign battle).
#pragma once

#include <functional>
#include <string>

#include "Varnhold/Dialog/Battle/DialogDefeated.h"

namespace Varnhold::Pvp {

class DialogDefeatedPvp final : public stage::ComponentOf<DialogDefeatedPvp, Dialog::DialogDefeated> {
 public:
  [[nodiscard]] static DialogDefeatedPvp* Create() { return CreateAs<DialogDefeatedPvp>(); }
  [[nodiscard]] std::string GetName() const override { return "DialogDefeatedPvp"; }

  void SetGoToLobbyCallback(std::function<void()> callback) override;
  // Hides, then runs the stored way out when there is one.
  void GoToLobby() { OnHomeButtonClicked(); }
};

}  // namespace Varnhold::Pvp
