// The visual copy of a dead entity that falls (or poses for victory) after the entity is gone;
// not registered in any world. Its fall's end may decide the battle through its callback.
#pragma once

#include <functional>

#include "Engine/Entities/Entity.h"
#include "Engine/Entities/FactionType.h"
#include "stage/base/Liveness.h"

namespace Engine::Components {
class SkeletonAnimation;
}

namespace Engine::Entities {

class Ghost : public EntityOf<Ghost> {
 public:
  static constexpr const char* kTypeName = "Ghost";
  // A ghost without a fall callback lies this long after its fall before it goes.
  static constexpr double kLieSeconds = 2.0;

  using FallToDieCallback = std::function<void(FactionType faction, Manager::IEntityManager& world)>;

  Ghost() = default;
  // A copy keeps its victory flag; its callback is set anew by whoever made it.
  Ghost(const Ghost& other) : EntityOf(other), isVictory_(other.isVictory_) {}

  // The kind, place and scale of the dead entity, its body's facing, skin and size included.
  void CloneFromOrigin(const Entity& origin);
  [[nodiscard]] EntityType GhostType() const { return entityType_; }
  [[nodiscard]] bool IsVictory() const { return isVictory_; }
  void SetVictory(bool victory) { isVictory_ = victory; }
  // The world is the dead entity's; the callback is skipped once that world is gone.
  void SetOnFallToDieCallback(FactionType faction, Manager::IEntityManager* world, FallToDieCallback callback);

  // The fall animation has ended: the callback runs at once and the ghost goes, or, without a
  // callback, the ghost goes kLieSeconds later.
  void EndFall();
  // The death animation once (a ghost without a skeleton has fallen at once), then EndFall.
  virtual void FallToDie();
  // The victory pose, looped.
  virtual void Victory();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void RunFallToDie();

  // On the same object, so it lives as long as this one; null for a ghost without a skeleton.
  Components::SkeletonAnimation* skeletonAnimation_ = nullptr;

  FactionType factionType_ = FactionType::Unknown;
  FallToDieCallback fallToDieCallback_;
  Manager::IEntityManager* world_ = nullptr;
  stage::Liveness worldLife_;
  bool isVictory_ = false;
  EntityType entityType_ = EntityType::Unknown;
};

}  // namespace Engine::Entities
