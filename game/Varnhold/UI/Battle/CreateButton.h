// One unit kind's create button on the battle screen's lower bar: its gold cost, the badge of the
// kind's allied units on the field, the training ring that the kind's queue drives, the cancel
// control and a locked look. It holds no battle state: the level scene and view write to it.
#pragma once

#include <cstdint>

#include "Engine/Components/Creating.h"
#include "Engine/Entities/EntityType.h"
#include "Varnhold/UI/Battle/ICreateButton.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/ui/Button.h"
#include "stage/ui/Image.h"
#include "stage/ui/Text.h"

namespace Varnhold::UI {

class CreateButton final : public stage::ComponentOf<CreateButton>, public ICreateButton {
 public:
  static constexpr std::int32_t kFirstSlot = 1;
  static constexpr std::int32_t kLastSlot = 7;

  // The kind a slot number (1 Miner .. 6 Giant, 7 Catapult) trains; Unknown outside them.
  [[nodiscard]] static Engine::Entities::EntityType SlotType(std::int32_t slot);

  // Set in the scene.
  stage::Handle<stage::Button> button;
  stage::Handle<stage::Object> locked;
  stage::Handle<stage::Text> levelUnlock;
  stage::Handle<stage::Object> totalPanel;
  stage::Handle<stage::Text> totalText;
  stage::Handle<stage::Text> costText;
  // Radial fill; its first child holds the text of the units waiting.
  stage::Handle<stage::Image> createProgress;
  stage::Handle<stage::Button> cancelButton;

  [[nodiscard]] stage::Liveness ButtonLife() const override { return Life(); }
  void SetCost(int cost) override;
  // The badge shows while the kind has allied units on the field.
  void UpdateCurrentEntityOnScene(int total) override;
  [[nodiscard]] stage::Image* GetProgress() const { return createProgress.Get(); }
  // What the kind's training queue drives: the ring and the cancel control. Valid while the
  // button lives.
  [[nodiscard]] const Engine::Components::Creating::CreateButtonView* View() const override;
  void ShowCancelButton() const;
  void HideCancelButton() const;
  // Not tappable, no cost, "Level {0}" on the locked overlay.
  void SetLocked(std::int32_t level);

 private:
  mutable Engine::Components::Creating::CreateButtonView view_;
};

}  // namespace Varnhold::UI
