// The wizard's summoning: a minion of the wizard's side at its shoot position, refused while the
// player's army is full.
#pragma once

#include "Engine/Strategy/Spawner/ISpawner.h"

namespace Engine::Strategy::Spawner {

class MagicSpawner final : public ISpawner {
 public:
  static constexpr const char* kSummoned = "class_summoned";

  // Null for a fake summoning and for a refused one, which plays no sound.
  Entities::Entity* Spawn(Components::Shootable& shootable, bool isFake) override;
};

}  // namespace Engine::Strategy::Spawner
