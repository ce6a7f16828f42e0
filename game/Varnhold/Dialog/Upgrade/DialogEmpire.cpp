/*
 * Lets the player browse the empires, buy one for coins and select it. OnCreate parses the record
 * and wires the toggles and buttons; Show then switches on the saved empire's toggle, and
 * OnToggleChanged does the filling. It sets m_SelectedEmpire, from which the price and the state
 * of both buttons are worked out. That id is only what is shown: Record keeps the saved choice,
 * and it changes when Select is pressed. Unlocking leaves the dialog open, and a lack of coins
 * leads through a notice to the coin shop.
 */
#include "Varnhold/Dialog/Upgrade/DialogEmpire.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "Varnhold/Analytics/AnalyticsController.h"
#include "Varnhold/Dialog/DialogNotEnough.h"
#include "Varnhold/Dialog/Menu/MenuClicks.h"
#include "Varnhold/Dialog/Upgrade/DialogEmpireTalentEntry.h"
#include "Varnhold/Dialog/Upgrade/DialogEmpireTroopEntry.h"
#include "Varnhold/Dialog/Upgrade/EmpireUnlock.h"
#include "Varnhold/Manager/Config/ConfigManager.h"
#include "Varnhold/Manager/PlayerData/Record.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/UI/Menu/GemBar.h"
#include "stage/base/Log.h"
#include "stage/locale/Localization.h"
#include "stage/ui/RectTransform.h"

namespace Varnhold::Dialog {
namespace {

using Manager::Record;

std::string Lower(std::string text) {
  // The letter is taken as unsigned char because std::tolower is undefined for negative values
  // other than EOF, which a plain char can hold for bytes outside ASCII.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
  return text;
}

void DestroyChildren(stage::Object& parent) {
  stage::Transform& transform = parent.GetTransform();
  // The rising index counts on Destroy leaving the child list in place during the loop. If a child
  // left the list at once, its neighbour would move into its index and be skipped.
  for (std::size_t index = 0; index < transform.ChildCount(); ++index) transform.GetChild(index).GetObject().Destroy();
}

// Ties the listener to the owner's Life, since the actions passed in capture the dialog's `this`.
// A button not set in the template is passed over.
void Connect(const stage::Handle<stage::Button>& button, std::function<void()> action, const stage::Component& owner) {
  if (button) button->onClick.Connect(std::move(action), owner.Life());
}

}  // namespace

void DialogEmpire::OnCreate() {
  Dialog::OnCreate();
  // Without the config service the map stays empty, and a toggle other than the base one then
  // answers with the coming-soon notice.
  if (Manager::ServiceLocator::HasService<Manager::ConfigManager>()) {
    m_Empires = ParseEmpires(Manager::ServiceLocator::Resolve<Manager::ConfigManager>().GetString("empire"));
  }
  for (const auto& toggle : m_Toggles) {
    if (!toggle) continue;
    stage::Toggle* target = toggle.Get();
    // The event carries only the new value, so each listener captures the toggle it belongs to.
    toggle->onValueChanged.Connect([this, target](bool value) { OnToggleChanged(*target, value); }, Life());
  }
  Connect(
      m_BackButton, [this] { OnBackButtonClicked(); }, *this);
  Connect(
      m_SelectButton, [this] { OnSelectButtonClicked(); }, *this);
  Connect(
      m_UnlockButton, [this] { OnUnlockButtonClicked(); }, *this);
  Connect(
      m_CoinButton, [this] { OnCoinButtonClicked(); }, *this);
  Connect(
      m_GemsButton, [this] { OnGemsButtonClicked(); }, *this);
}

void DialogEmpire::Show(stage::Canvas& canvas) {
  Dialog::Show(canvas);
  UpdateUI();
}

// Expects `empire` in lower case, since only the toggle's name is lowered: "base" finds the toggle
// named "Base", while "Base" would find none.
stage::Toggle* DialogEmpire::FindToggle(const std::string& empire) const {
  for (const auto& toggle : m_Toggles) {
    if (toggle && Lower(toggle->GetObject().Name()) == empire) return toggle.Get();
  }
  return nullptr;
}

void DialogEmpire::UpdateUI() {
  const std::string saved = Record::SelectedEmpire();
  stage::Toggle* toggle = m_Empires.contains(saved) ? FindToggle(saved) : nullptr;
  // A saved empire the record or the toggles no longer know (a remote change) opens on the base.
  if (toggle == nullptr || saved == "base") toggle = FindToggle("base");
  if (toggle == nullptr) return;
  // The dialog is filled by the change to "on". A toggle that already stands on has no change to
  // report, so its handler is called directly.
  if (toggle->IsOn()) {
    OnToggleChanged(*toggle, true);
  } else {
    toggle->SetIsOn(true);
  }
}

void DialogEmpire::OnToggleChanged(stage::Toggle& toggle, bool value) {
  // Only switching on picks an empire; a toggle going off is ignored.
  if (!value) return;
  const std::string& name = toggle.GetObject().Name();
  if (name == kBaseToggle) {
    // The base empire is held as an empty id and shown through its own object, so its texts and
    // entries are not built from the record.
    m_SelectedEmpire.clear();
    if (m_BaseEmpire) m_BaseEmpire->SetActive(true);
    UpdateButton();
  } else if (const auto found = m_Empires.find(Lower(name)); found != m_Empires.end()) {
    // Must be set before the UpdateUI call below, which reads the price and the unlock state
    // through this id.
    m_SelectedEmpire = found->first;
    if (m_BaseEmpire) m_BaseEmpire->SetActive(false);
    UpdateUI(found->second);
  } else {
    // The empire shown stays as it was, and so does its toggle.
    if (m_ChosenToggle) m_ChosenToggle->SetIsOnWithoutNotify(true);
    ShowMessage(kComingSoon, {});
    return;
  }
  // Reached only when the empire could be shown, so this is the toggle to go back to after a
  // choice that has no record.
  m_ChosenToggle = &toggle;
  ResizeToggles(toggle);
}

void DialogEmpire::ResizeToggles(const stage::Toggle& chosen) {
  for (const auto& toggle : m_Toggles) {
    if (!toggle) continue;
    auto* rect = toggle->GetObject().GetComponent<stage::RectTransform>();
    if (rect == nullptr) continue;
    // The chosen toggle is matched by address. The others are set back to the small size on each
    // call, so the former choice need not be known.
    const float size = toggle.Get() == &chosen ? kChosenToggleSize : kToggleSize;
    rect->SetSizeDelta({size, size});
  }
}

std::int32_t DialogEmpire::UnlockPrize() const {
  const auto found = m_Empires.find(m_SelectedEmpire);
  // An id without an entry gives kNoPrice, which is below 0 and so keeps the unlock button hidden.
  return found != m_Empires.end() ? found->second.Price : DataEmpire::kNoPrice;
}

void DialogEmpire::UpdateUI(const DataEmpire& empire) {
  // The entries are made anew for each empire; without this, those of the empire shown before
  // would stay beside the new ones.
  if (m_TalentLayout) DestroyChildren(*m_TalentLayout);
  if (m_TroopLayout) DestroyChildren(*m_TroopLayout);
  if (m_EmpireText) m_EmpireText->SetText(empire.Name);
  stage::Log::Info("Empire " + m_SelectedEmpire + " unlock price: " + std::to_string(UnlockPrize()));
  if (m_UnlockPrizeText) {
    m_UnlockPrizeText->SetText(stage::Localization::Main().Translate("unlock_now") + "\n" +
                               std::to_string(UnlockPrize()));
  }
  for (const DataEmpireTalent& talent : empire.Talents) {
    if (!m_TalentLayout) break;
    if (DialogEmpireTalentEntry* entry = DialogEmpireTalentEntry::Create(*m_TalentLayout)) {
      entry->SetHeaderText(talent.Header);
      entry->SetIcon(std::string(DialogEmpireEntry::kIconFolder) + talent.Icon);
      entry->SetText(talent.Text);
    }
  }
  for (const DataEmpireTroop& troop : empire.Troops) {
    if (!m_TroopLayout) break;
    if (DialogEmpireTroopEntry* entry = DialogEmpireTroopEntry::Create(*m_TroopLayout)) {
      entry->SetIcon(std::string(DialogEmpireEntry::kIconFolder) + troop.Icon);
      entry->SetText(troop.Text);
    }
  }
  UpdateButton();
}

void DialogEmpire::UpdateButton() {
  // At most one of the two buttons shows. A locked empire priced at 500 offers the unlock, and an
  // unlocked one offers the select whatever its price.
  const bool unlocked = Record::IsEmpireUnlocked(m_SelectedEmpire);
  // An empire without a price cannot be bought, so it offers neither button.
  if (m_UnlockButton) m_UnlockButton->GetObject().SetActive(!unlocked && UnlockPrize() > 0);
  if (m_SelectButton) m_SelectButton->GetObject().SetActive(unlocked);
}

void DialogEmpire::OnBackButtonClicked() {
  TrackClick(Category(), "Back Button");
  PlayTap();
  Hide();
}

void DialogEmpire::OnSelectButtonClicked() {
  PlayTap();
  // Checked again although the button is hidden for a locked empire, so a locked one is not saved
  // even if the click arrives.
  if (!Record::IsEmpireUnlocked(m_SelectedEmpire)) return;
  Record::SetSelectedEmpire(m_SelectedEmpire);
  Hide();
}

void DialogEmpire::OnUnlockButtonClicked() {
  PlayTap();
  // Apart from a lack of coins, each result just refreshes the buttons; after a purchase the
  // select button takes the place of the unlock button.
  switch (UnlockEmpire(m_SelectedEmpire, UnlockPrize())) {
    case EmpireUnlockResult::NotEnoughCoins: {
      Analytics::AnalyticsController::GetInstance().TrackEventNotEnoughCoins(Category(), m_SelectedEmpire);
      // The notice hides after this call has returned, and the dialog may be gone by then. The
      // handle then tests false and no shop opens, where a captured `this` would dangle.
      const stage::Handle<DialogEmpire> self(this);
      ShowMessage(stage::Localization::Main().Translate("not_enough_coins"), [self] {
        if (self) self->OnCoinButtonClicked();
      });
      return;
    }
    case EmpireUnlockResult::Unlocked:
    case EmpireUnlockResult::AlreadyUnlocked:
    case EmpireUnlockResult::NotForSale:
    case EmpireUnlockResult::SaveFailed: UpdateButton(); return;
  }
}

void DialogEmpire::OnCoinButtonClicked() {
  if (stage::Canvas* canvas = Canvas()) UI::GemBar::OpenShopCoins(Category(), *canvas, {});
}

void DialogEmpire::OnGemsButtonClicked() {
  if (stage::Canvas* canvas = Canvas()) UI::GemBar::OpenShopGems(Category(), *canvas, {});
}

void DialogEmpire::ShowMessage(const std::string& text, std::function<void()> didHide) {
  stage::Canvas* canvas = Canvas();
  if (canvas == nullptr) return;
  DialogNotEnough* notice = DialogNotEnough::Create();
  if (notice == nullptr) return;
  notice->SetDescription(text);
  // Connected before Show, so the action is in place whenever the notice hides. Callers with
  // nothing to follow up pass an empty function, which is not connected.
  if (didHide) notice->OnDidHide(std::move(didHide));
  notice->Show(*canvas);
}

}  // namespace Varnhold::Dialog
