/*
 * Presents a newly unlocked troop with its name, details and an animated preview. Init picks the
 * texts and the skeleton by troop index, dresses the preview and starts the first step. From then
 * on each finished animation calls OnComplete, which moves to the next step, so the show goes
 * round until the dialog is gone.
 */
#include "Varnhold/Dialog/Battle/DialogNewTroop.h"

#include <stdexcept>

#include "Varnhold/Dialog/Upgrade/SkinWearing.h"
#include "stage/locale/Localization.h"

namespace Varnhold::Dialog {

using Engine::Components::ActionAnimation;
using Engine::Entities::EntityType;

// Each step lists candidate animation names, since skeletons differ in what they offer; RunStep
// plays the first one the skeleton has.
const std::array<DialogNewTroop::AnimationMap, DialogNewTroop::kStepCount>& DialogNewTroop::Actions() {
  static const AnimationMap run{
      {ActionAnimation::GoBack, "Go back"}, {ActionAnimation::Run, "Run"}, {ActionAnimation::Running, "Walk"}};
  static const AnimationMap idle{{ActionAnimation::Idle, "Idle"}};
  static const std::array<AnimationMap, kStepCount> actions{run, run, idle};
  return actions;
}

void DialogNewTroop::OnCreate() {
  Dialog::OnCreate();
  if (buttonClose) buttonClose->onClick.Connect([this] { OnButtonCloseClicked(); }, Life());
}

std::size_t DialogNewTroop::TroopIndex(EntityType kind) {
  if (kind < EntityType::Archer || kind > EntityType::Giant) {
    throw std::invalid_argument("No new-troop showcase for the entity type " + std::to_string(static_cast<int>(kind)));
  }
  // Archer gets index 0. The name, detail and asset arrays must follow the enum's order from
  // Archer to Giant, so a kind added between them needs an entry in each.
  return static_cast<std::size_t>(kind) - static_cast<std::size_t>(EntityType::Archer);
}

void DialogNewTroop::Init(EntityType kind) {
  // Comes first so that an unsupported kind throws before any text has changed.
  const std::size_t index = TroopIndex(kind);
  auto& locale = stage::Localization::Main();
  if (nameText) nameText->SetText(locale.Translate(_names[index]));
  if (detailText) detailText->SetText(locale.Translate(_details[index]));
  // Without a preview, or when dressing fails, the texts still show but no animation starts.
  if (!skeletonGraphic || !DressPreview(*skeletonGraphic, assets[index], kSkin)) return;
  const float scale = kind == EntityType::Giant ? kGiantScale : 1.0F;
  skeletonGraphic->GetObject().GetTransform().SetLocalScale({scale, scale, scale});
  // The dressing made a fresh animation state, so the listener goes on the new one.
  skeletonGraphic->GetState()->Complete().Connect([this](const stage::TrackEntry&) { OnComplete(); }, Life());
  _step = 0;
  RunStep();
}

void DialogNewTroop::RunStep() {
  stage::AnimationState* state = skeletonGraphic ? skeletonGraphic->GetState() : nullptr;
  if (state == nullptr) return;
  for (const auto& [action, name] : Actions()[static_cast<std::size_t>(_step)]) {
    if (!state->HasAnimation(name)) continue;
    // Not looped, so the animation ends and its completion brings on the next step.
    state->SetAnimation(name, false);
    return;
  }
}

void DialogNewTroop::OnComplete() {
  // Steps go 0, 1, 2 and back to 0: two runs, then one idle.
  _step = (_step + 1) % static_cast<int>(kStepCount);
  RunStep();
}

}  // namespace Varnhold::Dialog
