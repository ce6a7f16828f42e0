// The empire browser: one toggle per empire (the base one named "Base"), the chosen empire's name,
// talents and troops, an unlock for coins and a select that saves the choice.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Varnhold/Dialog/Common/Dialog.h"
#include "Varnhold/Dialog/Upgrade/DataEmpire.h"
#include "stage/core/Handle.h"
#include "stage/core/Object.h"
#include "stage/ui/Button.h"
#include "stage/ui/Text.h"
#include "stage/ui/Toggle.h"

namespace Varnhold::Dialog {

class DialogEmpire final : public stage::ComponentOf<DialogEmpire, Dialog<DialogEmpire>> {
 public:
  static constexpr float kChosenToggleSize = 198.0F;
  static constexpr float kToggleSize = 153.0F;
  static constexpr const char* kBaseToggle = "Base";
  static constexpr const char* kComingSoon = "COMING SOON";

  // Set in the template.
  stage::Handle<stage::Text> m_EmpireText;
  stage::Handle<stage::Object> m_TalentLayout;
  stage::Handle<stage::Object> m_TroopLayout;
  stage::Handle<stage::Button> m_UnlockButton;
  stage::Handle<stage::Text> m_UnlockPrizeText;
  stage::Handle<stage::Button> m_SelectButton;
  stage::Handle<stage::Button> m_BackButton;
  stage::Handle<stage::Button> m_CoinButton;
  stage::Handle<stage::Button> m_GemsButton;
  std::vector<stage::Handle<stage::Toggle>> m_Toggles;
  stage::Handle<stage::Object> m_BaseEmpire;

  [[nodiscard]] std::string Category() const override { return "display_empire"; }

  // Fills the dialog once it has a canvas, so a message shown while filling has one to go on.
  void Show(stage::Canvas& canvas) override;

  // The empire shown: "" for the base empire.
  [[nodiscard]] const std::string& SelectedEmpire() const { return m_SelectedEmpire; }
  // The price in the shown empire's record; DataEmpire::kNoPrice when it has none.
  [[nodiscard]] std::int32_t UnlockPrize() const;

  // Switches on the saved empire's toggle; "Base" when the saved empire has no toggle or record.
  void UpdateUI();
  void UpdateButton();

  void OnBackButtonClicked();
  void OnSelectButtonClicked();
  void OnUnlockButtonClicked();
  void OnCoinButtonClicked();
  void OnGemsButtonClicked();

 protected:
  [[nodiscard]] std::string Screen() const override { return "display_empire"; }
  void OnCreate() override;

 private:
  void OnToggleChanged(stage::Toggle& toggle, bool value);
  void UpdateUI(const DataEmpire& empire);
  void ResizeToggles(const stage::Toggle& chosen);
  void ShowMessage(const std::string& text, std::function<void()> didHide);
  [[nodiscard]] stage::Toggle* FindToggle(const std::string& empire) const;

  EmpireMap m_Empires;
  std::string m_SelectedEmpire;
  stage::Handle<stage::Toggle> m_ChosenToggle;
};

}  // namespace Varnhold::Dialog
