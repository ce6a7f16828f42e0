// Target queries over the units of one side, for the other side's fighters and for this side's
// healers.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Engine/Entities/FactionType.h"
#include "Engine/Manager/IFactionManager.h"
#include "stage/core/Vector.h"

namespace Engine::Components {
class FactionComponent;
}

namespace Engine::Manager {

class IEntityManager;

class DefaultFactionManager final : public IFactionManager {
 public:
  // The world outlives the manager.
  DefaultFactionManager(const IEntityManager& entityManager, Entities::FactionType factionType)
      : entityManager_(entityManager), factionType_(factionType) {}

  [[nodiscard]] std::vector<Components::DamageReceiver*> GetEnemiesInRange(stage::Vector3 position,
                                                                           float range) const override;
  // Archer towers are never picked. In range, soldiers and other units engaged by fewer than two
  // dealers come first, then the others; one is picked at random from the first group that has
  // any, with that group's size. With none in range: (0, none) while one waits out of range in its
  // base area, else (1, the last statue in range or none).
  [[nodiscard]] std::pair<int, Entities::Entity*> GetNearestEnemyInRange(stage::Vector3 position,
                                                                         float range) const override;
  // The first in list order wins a tie.
  [[nodiscard]] Entities::Entity* GetNearestInRange(stage::Vector3 position, float range) const override;

 private:
  // A live receiver of this side in front of its base.
  [[nodiscard]] bool Qualifies(const Components::FactionComponent* faction) const;
  // Qualifies and is not an archer tower (towers are never picked as a target).
  [[nodiscard]] bool Targetable(const Components::FactionComponent* faction) const;
  struct SideEntry {
    Components::FactionComponent* faction = nullptr;
    // The unit's local position, read in place: most of a search is distance tests.
    const stage::Vector3* position = nullptr;
  };
  // This side's entries of the world's faction list, in the list's order (no other entry ever
  // qualifies). Every unit asks a search of every other each step; the view is sorted again only
  // when an entity joins or leaves or a unit changes side.
  [[nodiscard]] const std::vector<SideEntry>& Side() const;

  struct SideStamp {
    std::uint64_t lists = 0;
    std::uint64_t sideChanges = 0;
    friend bool operator==(const SideStamp&, const SideStamp&) = default;
  };

  const IEntityManager& entityManager_;
  Entities::FactionType factionType_;
  mutable std::vector<SideEntry> side_;
  mutable std::optional<SideStamp> sideStamp_;
  // Where in the side list a unit last waited in its base area: a hint, tested again before use.
  mutable std::size_t waiting_ = 0;
};

}  // namespace Engine::Manager
