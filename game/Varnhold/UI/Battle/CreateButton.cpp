/*
 * Writes what the battle reports into the button's widgets and hands the training queue a view
 * made of the progress ring and a hide-cancel callback. Widgets left unset in the scene are
 * skipped, so a partly wired button still works.
 */
#include "Varnhold/UI/Battle/CreateButton.h"

#include <array>
#include <string>

#include "stage/base/Format.h"
#include "stage/core/Object.h"

namespace Varnhold::UI {

using Engine::Entities::EntityType;

EntityType CreateButton::SlotType(std::int32_t slot) {
  static constexpr std::array<EntityType, kLastSlot> kSlots{EntityType::Miner,  EntityType::Sword,  EntityType::Archer,
                                                            EntityType::Spear,  EntityType::Wizard, EntityType::Giant,
                                                            EntityType::Catapult};
  if (slot < kFirstSlot || slot > kLastSlot) return EntityType::Unknown;
  // Slots count from 1 and the array from 0: slot 7 reads index 6, Catapult.
  return kSlots[static_cast<std::size_t>(slot - kFirstSlot)];
}

void CreateButton::SetCost(int cost) {
  if (costText) costText->SetText(std::to_string(cost));
}

void CreateButton::UpdateCurrentEntityOnScene(int total) {
  if (totalPanel) totalPanel->SetActive(total != 0);
  if (totalText) totalText->SetText(std::to_string(total));
}

const Engine::Components::Creating::CreateButtonView* CreateButton::View() const {
  // Built on each call, so a copied button hands out its own ring and cancel control.
  view_ = {createProgress.Get(), [self = stage::Handle<const CreateButton>(this)] {
             if (self) self->HideCancelButton();
           }};
  // The pointer is to a member that the next call overwrites in place, so it must not outlive the
  // button.
  return &view_;
}

void CreateButton::ShowCancelButton() const {
  if (cancelButton) cancelButton->GetObject().SetActive(true);
}

void CreateButton::HideCancelButton() const {
  if (cancelButton) cancelButton->GetObject().SetActive(false);
}

// Nothing in this class undoes the locked look.
void CreateButton::SetLocked(std::int32_t level) {
  if (button) button->SetInteractable(false);
  if (costText) costText->GetObject().SetActive(false);
  if (levelUnlock) levelUnlock->SetText(stage::Format("Level {0}", level));
  if (locked) locked->SetActive(true);
}

}  // namespace Varnhold::UI
