// The showcase of a unit the last battle unlocked: its name, what it does, and its figure
// running, running and standing in turn until the dialog is closed.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Components/ActionAnimation.h"
#include "Engine/Entities/EntityType.h"
#include "Varnhold/Dialog/Common/Dialog.h"
#include "stage/anim/SkeletonGraphic.h"
#include "stage/core/Handle.h"
#include "stage/ui/Button.h"
#include "stage/ui/Text.h"

namespace Varnhold::Dialog {

class DialogNewTroop final : public stage::ComponentOf<DialogNewTroop, Dialog<DialogNewTroop>> {
 public:
  static constexpr std::size_t kTroopCount = 4;
  static constexpr std::size_t kStepCount = 3;
  static constexpr float kGiantScale = 0.45F;
  static constexpr const char* kSkin = "Level0";
  static constexpr std::array<const char*, kTroopCount> _names{"archer", "spear", "wizard", "giant"};
  static constexpr std::array<const char*, kTroopCount> _details{"detail_archer", "detail_spear", "detail_wizard",
                                                                 "detail_giant"};
  // The animations a step looks for, in order of preference.
  using AnimationMap = std::vector<std::pair<Engine::Components::ActionAnimation, std::string_view>>;
  // By step: run, run, idle.
  [[nodiscard]] static const std::array<AnimationMap, kStepCount>& Actions();

  // Set in the template; `assets` are skeleton paths by troop index (Archer to Giant).
  stage::Handle<stage::SkeletonGraphic> skeletonGraphic;
  std::array<std::string, kTroopCount> assets;
  stage::Handle<stage::Text> nameText;
  stage::Handle<stage::Text> detailText;
  stage::Handle<stage::Button> buttonClose;

  // Archer 0 to Giant 3; throws std::invalid_argument naming the kind for any other, before
  // anything is filled.
  [[nodiscard]] static std::size_t TroopIndex(Engine::Entities::EntityType kind);
  // Fills the showcase for `kind` and starts its first step; an invalid kind throws (see
  // TroopIndex) and leaves the dialog empty.
  void Init(Engine::Entities::EntityType kind);
  [[nodiscard]] int Step() const { return _step; }

 protected:
  [[nodiscard]] std::string Screen() const override { return "display_new_troop_unlock"; }
  void OnCreate() override;

 private:
  // Plays the step's first animation the skeleton has, once; nothing when it has none.
  void RunStep();
  void OnComplete();

  int _step = 0;
};

}  // namespace Varnhold::Dialog
